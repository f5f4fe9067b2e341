/*
 * Turns the player's contact with a robot's trigger area into spoken lines and moves the robot
 * through its steps. Text terms are generated at creation, while timings, subscriptions and the
 * voice source wait for the first admitted contact. After that the stay callback refreshes the
 * landed state, and CheckConditions makes a decision whenever _dialogStateChanged is up, lowering
 * the flag again. Lines go through SendDialogue, which picks a term, refuses repeats and queues a
 * filled element on the dialogue manager. DCurrent, AdditionalInstuction and each step's
 * timesTriggered and sent lists are the memory between decisions.
 */
#include "quests/dialogue/DialogueListener.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ContentCheck.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneEvent.h"
#include "platform/SceneObject.h"
#include "platform/TermTable.h"
#include "platform/Timeline.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/Quest_Conditions.h"
#include "quests/cinematics/AnimationHandler.h"
#include "quests/dialogue/DialogueManager.h"
#include "quests/tutorial/FirstEddyConversationCheck.h"
#include "ui/core/UI_Manager.h"
#include "ui/dialogue/DialoguePanel.h"

namespace {
constexpr float kHintFade = 0.5f;         // seconds
constexpr float kVoiceNear = 35;          // world units of full voice
constexpr float kVoiceFar = 100;          // world units to silence
constexpr int kInstructionsPerVisit = 2;  // then the robot only grumbles

using States = FlightControlled::Flight_States;

// Looked up afresh on each call, so no pointer is kept here. The result is null while the globals
// or the manager is absent, and callers must test it.
DialogueManager* Dialogue() {
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->dialogManager.Get() : nullptr;
}

// Pads to at least two digits and never cuts: 7 gives "07", 12 gives "12", 100 gives "100".
std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

int Channel(float c) { return std::clamp(int(std::lround(c * 255)), 0, 255); }
}  // namespace

void DialogueListener::Describe(Type<DialogueListener>& type) {
    type.FIELD(textContentID)
        .FIELD(_Name)
        .FIELD(_Avatar)
        .FIELD(_Color)
        .FIELD(_TalkSpeed)
        .FIELD(_TextVisibleTime)
        .FIELD(missingLines);
    type.FIELD(_Ani)
        .FIELD(_Quests)
        .FIELD(_ConversationHintIcon)
        .FIELD(_ConversationHintCircle)
        .FIELD(DContent)
        .FIELD(DCurrent);
    type.FIELD(Init).FIELD(IsTriggered).FIELD(_dialogStateChanged).FIELD(_isCharacterLanded);
    type.FIELD(CloseDialogueDistance).FIELD(AdditionalInstuction).FIELD(Colortag).FIELD(IsEddy);
    type.FIELD(forceInGameDialog).FIELD(m_TargetPosition).FIELD(talkPointIsLocal).FIELD(audioSource);
    type.ACTION(GetStrings).ACTION(GetContent).ACTION(InitAllContent).ACTION(ResetDialogueListener);
    type.ACTION(IncreaseDialogProgress).ACTION(CustomDialogueAdvance).ACTION(SetDialogStateToQuest);
    type.ACTION(PerformCustomCondition).ACTION(CheckConditions).ACTION(CheckIfCharacterLanded);
    type.ACTION(DistanceToPlayer).ACTION(GetDialoguePanelPosition).ACTION(CanSendNegative);
    type.ACTION(ShowConversationFeedback).ACTION(ToggleConversationFeedback).ACTION(SetupAudioSource);
}

// ---- terms ----------------------------------------------------------------------------------------

std::string DialogueListener::GetContent(const std::string& key) {
    // A missing key and an empty text both come back as "", so callers need only one test.
    std::optional<std::string_view> text = TermTable::Current().Find(key);
    return text ? std::string(*text) : std::string();
}

std::vector<LocalizedTerm> DialogueListener::GetTextTermList(const std::string& prefix) {
    std::vector<LocalizedTerm> terms;
    // There is no upper bound; the first key without text ends the loop. With texts for 01, 02 and
    // 04 the result holds two terms, and 04 is not reached.
    for (int n = 1;; ++n) {
        std::string key = prefix + TwoDigits(n);
        if (GetContent(key).empty()) break;
        terms.emplace_back(std::move(key));
    }
    return terms;
}

std::string DialogueListener::SceneName() const {
    return Object().GetScene() ? Object().GetScene()->Name() : std::string("no scene");
}

void DialogueListener::GetStrings() {
    for (size_t i = 0; i < DContent.size(); ++i) {
        DialogueContent& step = DContent[i];
        // Steps count from 0 but keys count from 1: with the default textContentID, i = 0 gives
        // "Stage01/Robot_S01_D01_", and its first instruction is that plus "I01".
        const std::string stem = textContentID + "D" + TwoDigits(int(i) + 1) + "_";
        step.InstructionTerm = GetTextTermList(stem + "I");
        if (step.InstructionTerm.empty()) {
            // Guarantees that the instruction list holds at least one entry, so an Instruction
            // pick for this step does not fail on an empty list.
            step.InstructionTerm.emplace_back(GetContent("NoText"));
            if (ContentCheck::Running())
                missingLines.push_back(
                    fmt::format("{} in {}: step {} has no line of its own: '{}I01' has no text", Path(),
                                SceneName(), i + 1, stem));
        }
        // Unlike the instructions, these three lists may stay empty. SendDialogue then says
        // nothing for that kind.
        step.FBPositiveTerms = GetTextTermList(stem + "P");
        step.FBNegativeTerms = GetTextTermList(stem + "N");
        step.FBBoredTerms = GetTextTermList(stem + "B");
        const std::string nameKey = textContentID + "Name";
        step._localizedName = LocalizedTerm(GetContent(nameKey).empty() ? _Name : nameKey);
        // The name key does not depend on the step, so checking it for the first step reports a
        // nameless speaker once and not once per step.
        if (ContentCheck::Running() && i == 0 && step.Name().empty())
            missingLines.push_back(
                fmt::format("{} in {}: the speaker has no name: neither '{}' nor '{}' has a text", Path(),
                            SceneName(), nameKey, _Name));
    }
}

int DialogueListener::PickDialogue(const std::vector<LocalizedTerm>& terms, std::vector<int>& sent,
                                   DialogueOrderType order) {
    // With an empty list every order yields index 0, which is no valid element, so callers must
    // rule out empty lists first, as the pick lambda in SendDialogue does.
    const int count = int(terms.size());
    int index = 0;
    switch (order) {
        case DialogueOrderType::Sequential:
            // The length of sent is the position in the list. With three lines, sizes 0, 1 and 2
            // give those indices; at size 3 the list is cleared and index 0 is recorded again, so
            // the next call gives 1.
            if (int(sent.size()) < count) {
                index = int(sent.size());
            } else {
                sent.clear();
            }
            break;
        case DialogueOrderType::RandomRepeat:
            // This order never reads sent, so the same line may come twice running. The count test
            // avoids drawing from an empty range.
            index = count > 0 ? Random::Range(0, count) : 0;
            break;
        case DialogueOrderType::Random:
            if (int(sent.size()) < count) {
                // Redraws until an unsaid index turns up. It can end because sent is shorter than
                // the list, so at least one index is still free: with three lines and sent holding
                // 2 and 0, only 1 gets out.
                do {
                    index = Random::Range(0, count);
                } while (std::find(sent.begin(), sent.end(), index) != sent.end());
            } else {
                sent.clear();
            }
            break;
    }
    sent.push_back(index);
    return index;
}

// ---- set-up and reset -----------------------------------------------------------------------------

FlightControlled* DialogueListener::Pip() {
    // The player known to the globals comes first, the run's local character second. With neither
    // the result is null, which callers have to handle.
    if (Globals* globals = Globals::GameGlobals.Get(); globals && globals->player)
        return globals->player.Get();
    if (GameManager* run = GameManager::gameManager.Get()) return run->localCharacter();
    return nullptr;
}

bool DialogueListener::RunAllowsTalk() {
    if (!GameManager::gameManager) return true;
    // Inside a run, a missing quest controller counts as a refusal, the same as a quest of another
    // type.
    Pip_QuestController* quests = Pip_QuestController::Instance();
    return quests && quests->activeQuestType == QuestType::Pickup;
}

void DialogueListener::OnCreate() {
    // Later distance tests compare this point with world positions, so it must be converted before
    // any contact. The flag stays set, so a second pass would transform the point twice.
    if (talkPointIsLocal) m_TargetPosition = Object().TransformPoint(m_TargetPosition);
    GetStrings();
}

void DialogueListener::InitAllContent() {
    FlightControlled* pip = Pip();
    if (GameManager::gameManager && RunAllowsTalk() && pip && pip->pickupBackpack) {
        // Removing before adding keeps a single subscription when set-up runs more than once;
        // otherwise one backpack change could toggle the hint several times.
        pip->pickupBackpack->OnBackpackStateChanged.Remove(this,
                                                           &DialogueListener::ToggleConversationFeedback);
        pip->pickupBackpack->OnBackpackStateChanged.Add(this, &DialogueListener::ToggleConversationFeedback);
    } else {
        ShowConversationFeedback(false);
    }
    if (!_Ani) _Ani = Object().GetComponentInChildren<AnimationHandler>();
    if (!_Quests) _Quests = GetComponent<Quest_Conditions>();

    const GameplayData* tuning = Globals::GameGlobals ? Globals::GameGlobals->gameplayData : nullptr;
    // The shared value is written into the robot's own field, so the loop below passes it on to
    // the steps like an authored one.
    if (_TalkSpeed <= 0 && tuning) _TalkSpeed = tuning->Talkspeed();
    if (_TextVisibleTime <= 0 && tuning) _TextVisibleTime = tuning->TalkExtraTime();
    // Only the opening tag is built here. A colour of (1, 0.5, 0) gives "<color=#ff8000>".
    Colortag =
        fmt::format("<color=#{:02x}{:02x}{:02x}>", Channel(_Color.r), Channel(_Color.g), Channel(_Color.b));

    for (DialogueContent& step : DContent) {
        if (_Avatar) step._Avatar = _Avatar;
        // Zero at this point means that neither the robot nor the tuning supplied a value, so the
        // step keeps its own timing. The same holds for the visible time below.
        if (_TalkSpeed != 0) step._Talkspeed = _TalkSpeed;
        if (_TextVisibleTime != 0) step._TextVisibleTime = _TextVisibleTime;
        if (step.Director)
            if (VirtualCameraController* cams = VirtualCameraController::Instance())
                cams->FixVirtualCameraBindings(step.Director.Get());
    }
    AdditionalInstuction = 0;
    ToggleConversationFeedback();
    SetupAudioSource();
    // ResetDialogueListener leaves this set, so the contact callbacks do not repeat the set-up for
    // a new run.
    Init = true;
}

void DialogueListener::SetupAudioSource() {
    AudioSource* source = audioSource.Get();
    // An assigned source wins, then one already on the robot, and only then is a new one added, so
    // a robot does not gain a second source.
    if (!source) source = GetComponent<AudioSource>();
    if (!source) {
        source = Object().AddComponent<AudioSource>();
        source->playOnCreation = false;
    }
    // The closed test comes first so that the instance is not asked for during shutdown. Without a
    // manager the source is set up with no mixer.
    SFXAudioManager* sounds = SFXAudioManager::IsClosed() ? nullptr : SFXAudioManager::Instance();
    source->MakePositional(kVoiceNear, kVoiceFar, sounds ? sounds->SFXMixer : nullptr);
    // Repeated outside the branch above because a source that already existed may have been
    // authored to play at creation.
    source->playOnCreation = false;
    source->spatialBlend = 1;
    audioSource = source;
}

void DialogueListener::ResetDialogueListener() {
    if (Quest_Conditions* quest = _Quests.Get()) quest->ResetQuestDialogue();
    SetEnabled(true);
    // Must come before the hint is toggled, because the toggle reads the type of the step DCurrent
    // points at.
    DCurrent = 0;
    IsTriggered = false;
    ToggleConversationFeedback();
    // Overrides the toggle above. RunAllowsTalk is true when there is no run controller, so that
    // case needs its own test to hide the hint.
    if (!GameManager::gameManager || !RunAllowsTalk()) ShowConversationFeedback(false);
}

void DialogueListener::OnDisabled() {
    // Without the globals nothing is unsubscribed, and the player lookup is skipped altogether.
    if (!Globals::GameGlobals) return;
    FlightControlled* pip = Pip();
    if (pip && pip->pickupBackpack)
        pip->pickupBackpack->OnBackpackStateChanged.Remove(this,
                                                           &DialogueListener::ToggleConversationFeedback);
}

// ---- the hint -------------------------------------------------------------------------------------

void DialogueListener::ToggleConversationFeedback() {
    // This is also the backpack's change handler, so it can be called with no contact in progress
    // and has to cope with a robot that has no valid step.
    if (!StepValid()) return;
    const Devent kind = DContent[size_t(DCurrent)].Type;
    FlightControlled* pip = Pip();
    const bool carrying = pip && pip->pickupBackpack && pip->pickupBackpack->questItems_Stored() > 0;
    ShowConversationFeedback(kind == Devent::Conversation || kind == Devent::Conversation_Custom || carrying);
}

void DialogueListener::ShowConversationFeedback(bool show) {
    SpriteRenderer* circle = _ConversationHintCircle.Get();
    SpriteRenderer* icon = _ConversationHintIcon.Get();
    if (!circle || !icon) return;
    if (show) {
        const DialogueManager* dialogue = Dialogue();
        // Only showing is refused while dialogue is disabled; hiding still works.
        if (dialogue && dialogue->disableDialog) return;
        // The fade belongs to the renderer, the turn and the punch to its object, so both are
        // cleared. Otherwise a repeated show would stack a second looping turn on the first.
        Tweens::Kill(*circle);
        Tweens::Kill(circle->Object());
        Tween(*circle).Fade(0.5f, kHintFade);
        Tween(circle->Object()).Rotate({0, 0, 360}, 12, TurnMode::By).Ease(Ease::InOutSine).Loop(Loop::Yoyo);
        Tween(circle->Object()).PunchScale({1.5f, 1.5f, 1.5f}, 2.5f, 1, 1);
        Tween(*icon).Fade(0.9f, kHintFade);
    } else {
        for (SpriteRenderer* r : {circle, icon}) {
            Tweens::Kill(*r, true);
            Tween(*r).Fade(0, kHintFade);
        }
    }
}

// ---- contact --------------------------------------------------------------------------------------

bool DialogueListener::Admits(Collider2D& other) const {
    // Asked every physics step while the pip is inside, so through the UI service's cached instance.
    if (const UI_Manager* ui = UI_Manager::IsClosed() ? nullptr : UI_Manager::Instance();
        ui && ui->currentState == UIState::Load)
        return false;
    if (GameManager::gameManager && !RunAllowsTalk()) return false;
    return other.HasTag("Player");
}

void DialogueListener::OnOverlapBegin(Collider2D& other) {
    if (!Admits(other)) return;
    if (!Init) InitAllContent();
    // A second entry while the robot is already engaged changes nothing. Nothing is said here
    // either: the raised flag is acted on by the next stay callback.
    if (!IsTriggered) {
        _dialogStateChanged = true;
        IsTriggered = true;
    }
}

void DialogueListener::OnOverlapStay(Collider2D& other) {
    if (!Admits(other)) return;
    if (!Init) InitAllContent();
    // Set on each stay, so a robot that was reset while the pip is still inside becomes engaged
    // again without a new entry.
    IsTriggered = true;
    // While the target panel is silent every physics step asks for a decision, so the next line
    // follows soon after the last one ends. While text is showing, this line adds no request and a
    // change such as a landing has to raise the flag.
    if (!TargetShowsText()) _dialogStateChanged = true;
    CheckConditions();
}

void DialogueListener::OnOverlapEnd(Collider2D& other) {
    // An exit refused here, for instance during loading, leaves IsTriggered and the visit's
    // instruction count as they were.
    if (!Admits(other)) return;
    if (IsTriggered && StepValid()) {
        DialogueContent& step = DContent[size_t(DCurrent)];
        // The parting line is said only when the pip leaves while text is on the panel, and not on
        // a Resolve step.
        if (TargetShowsText() && step.Type != Devent::Resolve) SendDialogue(step, TextType::Negative);
        if (_Ani) PlayAnimationNamed(_Ani->_LeaveAnimation, false);
        IsTriggered = false;
        // The next visit starts with its full share of instructions, and the flag raised below
        // lets it decide at once.
        AdditionalInstuction = 0;
        _dialogStateChanged = true;
    }
    if (StepValid()) ToggleConversationFeedback();
}

bool DialogueListener::TargetShowsText() const {
    // A missing manager or panel counts as silence. The test asks about the panel and not who is
    // speaking, so another robot's line counts too.
    const DialogueManager* dialogue = Dialogue();
    const DialoguePanel* target = dialogue ? dialogue->_TargetPanel.Get() : nullptr;
    return target && target->ShowingText;
}

bool DialogueListener::ScreenPanelShowsText() const {
    const DialogueManager* dialogue = Dialogue();
    const DialoguePanel* screen = dialogue ? dialogue->_UIDialoguePanel.Get() : nullptr;
    return screen && screen->ShowingText;
}

// ---- deciding -------------------------------------------------------------------------------------

float DialogueListener::DistanceToPlayer() const {
    FlightControlled* pip = Pip();
    // Infinity makes a missing pip fail every nearness test, so callers need no null check of
    // their own.
    return pip ? glm::distance(pip->Position(), m_TargetPosition) : INFINITY;
}

void DialogueListener::CheckIfCharacterLanded() {
    if (!StepValid()) return;
    FlightControlled* pip = Pip();
    if (!pip) return;
    const States state = pip->flightState;
    const bool standing = state == States::wait || state == States::Landed;
    const bool near = DistanceToPlayer() <= CloseDialogueDistance;
    const Devent kind = DContent[size_t(DCurrent)].Type;
    const bool landingStep =
        kind == Devent::Conversation || kind == Devent::Conversation_Custom || kind == Devent::Quest;
    bool landed = _isCharacterLanded;
    // On landing steps the state is sticky: it is gained by standing within CloseDialogueDistance
    // and lost only in flight. With a distance of 10, a pip that landed at 8 and slid to 12 still
    // counts as landed.
    if (landingStep) {
        if (landed && state == States::flight)
            landed = false;
        else if (!landed && standing && near)
            landed = true;
    } else if (landed && (!standing || !near)) {
        // Other steps can lose the landed state but not gain it. The slide from 8 to 12 that a
        // Conversation step forgives ends it here.
        landed = false;
    }
    // The flag goes up only on a real change; a pip at rest would otherwise force a decision on
    // each physics step.
    if (landed != _isCharacterLanded) {
        _isCharacterLanded = landed;
        _dialogStateChanged = true;
    }
}

bool DialogueListener::LimitReached(const DialogueContent& step) const {
    // A maximum of 0 means no limit. With a maximum of 2, counts 0 and 1 still speak and count 2
    // stops.
    return step.MaxTriggerTimes != 0 && step.timesTriggered >= step.MaxTriggerTimes;
}

void DialogueListener::Talk() {
    if (_Ani) PlayAnimationNamed(_Ani->_TalkAnimation, true);
}

void DialogueListener::PlayAnimationNamed(const std::string& name, bool loop) {
    // An empty name means the robot has no such animation, and whatever is playing is left alone.
    if (_Ani && !name.empty()) _Ani->PlayAnimation(name, loop, 0);
}

void DialogueListener::CheckConditions() {
    // Has to run before the flag is tested, since a landing or take-off found here raises it for
    // this same decision.
    CheckIfCharacterLanded();
    if (!IsTriggered || !_dialogStateChanged) return;
    if (!StepValid()) {
        _dialogStateChanged = false;
        return;
    }
    DialogueContent& step = DContent[size_t(DCurrent)];
    // A quest giver with its quest still open goes to its Quest step first.
    if (Quest_Conditions* quest = _Quests.Get();
        quest && !quest->QuestFinished && step.Type != Devent::Quest) {
        // Advancing first clears the old step's sent lists and the instruction count; the jump
        // then sets the index outright. From step 0 with the Quest at step 2, DCurrent goes to 1
        // and then to 2. Without a Quest step only the single advance remains.
        IncreaseDialogProgress();
        SetDialogStateToQuest();
        // Lowers the flag the advance has just raised, so the Quest step's first line waits for
        // the next request.
        _dialogStateChanged = false;
        return;
    }
    switch (step.Type) {
        case Devent::Conversation:
            // The first decision of a visit gives the instruction even if the pip has already
            // landed; the landing is answered by a later decision.
            if (AdditionalInstuction == 0) {
                SendDialogue(step, TextType::Instruction);
                ++AdditionalInstuction;
            } else if (_isCharacterLanded) {
                SendDialogue(step, TextType::Positive);
                IncreaseDialogProgress();
            } else {
                Talk();
                // The robot keeps up its talk animation, but a bored line needs both a trigger
                // left and a free screen panel.
                if (!LimitReached(step) && !ScreenPanelShowsText()) {
                    ++step.timesTriggered;
                    SendDialogue(step, TextType::Bored);
                }
            }
            break;
        case Devent::Custom:
            if (AdditionalInstuction == 0) {
                SendDialogue(step, TextType::Instruction);
                ++AdditionalInstuction;
            } else {
                // After the first instruction each further decision raises the step's event.
                // Nothing in this branch moves the step on.
                PerformCustomCondition();
            }
            Talk();
            break;
        case Devent::Quest: {
            if (!GameManager::gameManager) break;
            Quest_Conditions* quest = _Quests.Get();
            FlightControlled* pip = Pip();
            const bool carrying = pip && pip->pickupBackpack && pip->pickupBackpack->questItems_Stored() > 0;
            bool delivering = false;
            // StartDeliverRoutine stands last because calling it starts the delivery: it must not
            // run unless the pip has landed, carries an item and the robot has conditions.
            if (_isCharacterLanded && carrying && quest && quest->StartDeliverRoutine()) {
                if (_Ani) PlayAnimationNamed(_Ani->_QuestTriggerAnimation, true);
                delivering = true;
            }
            const PipQuest* active =
                Pip_QuestController::Instance() ? Pip_QuestController::Instance()->ActiveQuest() : nullptr;
            // Any one of these ends the step: no conditions, a finished quest, or a count that has
            // reached its target, such as 5 delivered of 5.
            if (!quest || quest->QuestFinished || (active && active->Delivered >= active->Target)) {
                IncreaseDialogProgress();
            } else if (!LimitReached(step)) {
                if (delivering && _isCharacterLanded) {
                    SendDialogue(step, TextType::Positive);
                } else {
                    // Only waiting lines use up the trigger limit; a line that answers a delivery
                    // is not counted.
                    ++step.timesTriggered;
                    Talk();
                    SendInstructionOrBored(step, TextType::Instruction);
                }
            }
            break;
        }
        case Devent::Resolve:
            if (GameManager* run = GameManager::gameManager.Get()) {
                // IsFinished keeps a later decision on this step from starting the end of the run
                // again once the run is marked as finished.
                if (_Quests && IsLastStep() && !run->IsFinished) {
                    if (SpawnPoint* spawn = run->spawnPoint.Get()) {
                        spawn->StartEndGame();
                        if (Level_Tunnel* tunnel = spawn->tunnel.Get()) tunnel->_PlayerIsDone = true;
                    }
                }
                // Eddy has no delivery of his own: his last step sends the pip out through the pipe.
                if (!run->IsFinished && GetComponent<FirstEddyConversationCheck>() &&
                    DCurrent >= static_cast<int>(DContent.size()) - 1) {
                    if (SpawnPoint* spawn = run->spawnPoint.Get())
                        if (Level_Tunnel* tunnel = spawn->tunnel.Get()) {
                            tunnel->_PlayerIsDone = true;
                            tunnel->ShowUIHint(true);
                        }
                }
            }
            if (!LimitReached(step)) {
                ++step.timesTriggered;
                // A decision that arrives while text is showing gets a bored line; one that finds
                // the panel silent gets the closing instruction and the finish animation.
                if (TargetShowsText()) {
                    Talk();
                    SendDialogue(step, TextType::Bored);
                } else {
                    if (_Ani) PlayAnimationNamed(_Ani->_QuestFinishAnimation, true);
                    SendDialogue(step, TextType::Instruction);
                }
            }
            break;
        case Devent::Conversation_Custom:
            // Unlike a plain Conversation, landing does not advance the step here. The event is
            // raised on each landed decision, and moving on is left to its listeners.
            if (_isCharacterLanded) {
                SendDialogue(step, TextType::Positive);
                PerformCustomCondition();
            } else {
                Talk();
                if (!LimitReached(step) && !ScreenPanelShowsText()) {
                    ++step.timesTriggered;
                    SendInstructionOrBored(step, TextType::Instruction);
                }
            }
            break;
        case Devent::None:
            break;
    }
    // Runs after the switch, so it also lowers the flag raised by an advance inside it. A new step
    // therefore speaks on the next request, not within this decision.
    _dialogStateChanged = false;
}

// ---- sending --------------------------------------------------------------------------------------

void DialogueListener::SendInstructionOrBored(DialogueContent& step, TextType instruction) {
    // A few instructions a visit; after that the robot has heard it all before.
    if (AdditionalInstuction < kInstructionsPerVisit) {
        // Counts 0 and 1 pass and count 2 turns to the bored line. CustomDialogueAdvance may hand
        // in Negative, which uses up the same allowance.
        SendDialogue(step, instruction);
        ++AdditionalInstuction;
    } else {
        SendDialogue(step, TextType::Bored);
    }
}

bool DialogueListener::CanSendDialog(const LocalizedTerm& term) const {
    const DialogueManager* dialogue = Dialogue();
    // Compares keys, not texts, and allows the line when there is no manager to ask.
    return !dialogue || dialogue->_activeString.key != term.key;
}

bool DialogueListener::CanSendNegative() const {
    const DialogueManager* dialogue = Dialogue();
    if (!dialogue) return true;
    return std::none_of(dialogue->dialogueQue.begin(), dialogue->dialogueQue.end(),
                        [](const DialogueContentElement& l) { return l.textType == TextType::Instruction; });
}

void DialogueListener::SendDialogue(TextType kind) {
    if (StepValid()) SendDialogue(DContent[size_t(DCurrent)], kind);
}

void DialogueListener::SendDialogue(DialogueContent& step, TextType kind) {
    // Starts from the term this step sent last, which is what the None kind sends again.
    LocalizedTerm term = step._LocalizedString;
    // On an empty list it returns false before touching the term, the voice or the sent list, and
    // the line is dropped. A successful pick is recorded at once, so it uses up its turn even if
    // the line is refused further down.
    auto pick = [&](const std::vector<LocalizedTerm>& list, std::vector<int>& sent, SFXenums voice) {
        if (list.empty()) return false;
        term = list[size_t(PickDialogue(list, sent, step._DialogueOrderType))];
        step.SFX = voice;
        return true;
    };
    switch (kind) {
        case TextType::Instruction:
            if (!pick(step.InstructionTerm, step._DialogueTerms_Instruction_Sent,
                      SFXenums::Voice_Robot_Story))
                return;
            // A quest giver's last step says how the quest went: its lines run from none to all.
            if (_Quests && IsLastStep()) {
                const Pip_QuestController* quests = Pip_QuestController::Instance();
                const float score = quests ? quests->GetQuestScoreNormalized() : 0.0f;
                // Replaces the picked line by one chosen from the score: 0 gives the first, 0.4
                // the second, 1 the third. An index beyond the list falls back to the first, so a
                // single line serves every score.
                size_t index = score <= 0 ? 0 : score < 1 ? 1 : 2;
                if (index >= step.InstructionTerm.size()) index = 0;
                term = step.InstructionTerm[index];
                step.SFX = SFXenums::Voice_Robot_Chatter;
            }
            break;
        case TextType::Positive:
            if (!pick(step.FBPositiveTerms, step._DialogueTerms_FBPositive_Sent,
                      SFXenums::Voice_Robot_Please))
                return;
            break;
        case TextType::Negative:
            if (!pick(step.FBNegativeTerms, step._DialogueTerms_FBNegative_Sent, SFXenums::Voice_Robot_Angry))
                return;
            break;
        case TextType::Bored:
            if (!pick(step.FBBoredTerms, step._DialogueTerms_FBBored_Sent, SFXenums::Voice_Robot_Doubt))
                return;
            break;
        case TextType::None:
            break;
    }
    // Returning here leaves the step's remembered term unchanged.
    if (!CanSendDialog(term)) return;
    if (kind == TextType::Negative && !CanSendNegative()) return;
    // Must precede Set, which is handed the step and not the chosen term.
    step._LocalizedString = term;

    DialogueContentElement line;
    line.Set(step, Colortag, kind == TextType::Positive);
    line.textType = kind;
    line.SetQuest(_Quests.Get());
    line.dposition = GetDialoguePanelPosition();
    line.audioSource = audioSource;
    line.forceInGameDialog = forceInGameDialog;
    line.SFX = IsEddy ? SFXenums::Voice_Eddy_Long : step.SFX;
    // A line said again does not hold the pip again.
    if (step.timesTriggered > 1) line.disableCharacterMovement = false;
    // Without a manager the line is dropped, though its pick has already been recorded. The
    // element is moved, so it must not be used after this.
    if (DialogueManager* dialogue = Dialogue()) dialogue->AddContentElement(std::move(line));
}

Vec3 DialogueListener::GetDialoguePanelPosition() const {
    Vec3 r = Position();
    if (AnimationHandler* ani = _Ani.Get())
        r = ani->skeleton ? ani->skeleton->Object().Position() : ani->Object().Position();
    // Halfway in x, so a talk point at 4 and a figure at 10 put the panel at 7. The figure's
    // height plays no part, and z is fixed at 0.
    return {(m_TargetPosition.x + r.x) * 0.5f, m_TargetPosition.y - DialogueManager::kTailRise, 0};
}

// ---- moving on ------------------------------------------------------------------------------------

void DialogueListener::IncreaseDialogProgress() {
    // On the last step nothing is cleared, no dialogue is killed and the flag is not raised: with
    // three steps, DCurrent 2 fails this test.
    if (DCurrent + 1 < int(DContent.size())) {
        if (StepValid()) {
            DialogueContent& step = DContent[size_t(DCurrent)];
            // Clears the step being left, so this must come before DCurrent changes. If the robot
            // returns to the step, its lines start a fresh cycle.
            step._DialogueTerms_FBPositive_Sent.clear();
            step._DialogueTerms_FBNegative_Sent.clear();
            step._DialogueTerms_Instruction_Sent.clear();
            step._DialogueTerms_FBBored_Sent.clear();
        }
        if (DialogueManager* dialogue = Dialogue()) dialogue->KillDialogue();
        ++DCurrent;
        _dialogStateChanged = true;
    }
    // Outside the branch on purpose of effect: even a robot that stays on its last step gets its
    // instructions back.
    AdditionalInstuction = 0;
}

void DialogueListener::SetDialogStateToQuest() {
    // A robot already on a Quest step stays there even if an earlier one exists. With no Quest
    // step in the list DCurrent is left alone.
    if (StepValid() && DContent[size_t(DCurrent)].Type == Devent::Quest) return;
    for (size_t i = 0; i < DContent.size(); ++i)
        if (DContent[i].Type == Devent::Quest) {
            DCurrent = int(i);
            return;
        }
}

void DialogueListener::PerformCustomCondition() {
    if (!StepValid()) return;
    SceneEvent& condition = DContent[size_t(DCurrent)].Condition;
    if (condition.HasListeners()) condition.Raise();
}

void DialogueListener::CustomDialogueAdvance(int dcurrent) {
    if (!StepValid()) return;
    DialogueContent& step = DContent[size_t(DCurrent)];
    DialogueListener* target = step.Target.Get();
    if (!target) return;
    // With dcurrent 2, a target at step 1 keeps this robot waiting, while one at step 2 or later
    // releases it.
    if (target->DCurrent < dcurrent) {
        if (ScreenPanelShowsText()) return;
        // A pip within reach hears the instruction and one farther off the negative line; after
        // two of either in a visit both give way to the bored line.
        SendInstructionOrBored(
            step, DistanceToPlayer() < CloseDialogueDistance ? TextType::Instruction : TextType::Negative);
        Talk();
    } else {
        SendDialogue(step, TextType::Positive);
        IncreaseDialogProgress();
        if (_Ani) PlayAnimationNamed(_Ani->_QuestFinishAnimation, true);
    }
}
