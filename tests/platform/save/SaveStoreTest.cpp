/*
 * Exercises SaveStore and PreferenceStore against real files: typed values and records, errors,
 * deletion, damage, failed writes and file names. The usual path is Save, which changes memory,
 * then Flush, which writes the folder, then Restart, which forgets the memory so that the next
 * Load has to come from the disk. A flush that replaces a file keeps the previous version as its
 * spare, and many tests flush twice to get one. Serializers must be registered before records are
 * saved or loaded.
 */
#include "platform/SaveStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "platform/PreferenceStore.h"
#include "platform/save/SaveFolderFixture.h"

namespace {
// Saved by name: a record shows Sulking in the file, and a name outside this list cannot be loaded
// as a Mood.
ENUM(Mood, Calm, Happy, Sulking)
enum class Size { Small, Large };  // without names: saved by number

struct Badge {
    Color color = Colors::White;
    bool shown = false;
    bool operator==(const Badge&) const = default;
};

// Has no equality of its own, so the tests compare it field by field. The defaults matter too:
// they are what a field shows when nothing was read into it.
struct Pip {
    int id = 0;
    std::string name = "Default name";
    Mood mood = Mood::Calm;
    Vec3 lastPosition{0};
    Badge badge;
    std::shared_ptr<Badge> extra;
    int64_t rewardTicks = 0;
    SaveDate finished = SaveDate::min();
    float happiness = 0;
    int notSaved = 7;  // the serializer leaves it out, so it reads back as constructed
};

class BadgeSerializer : public SaveSerializer<Badge> {
public:
    // The name given to the base class is what stands before the braces in the file, as in
    // Badge{...}, and it tells one record type from another on loading.
    BadgeSerializer() : SaveSerializer("Badge") {}
    void Write(const Badge& b, SaveWriter& out) const override { out.Write(b.color).Write(b.shown); }
    // The file holds the values without field names, so this order must match Write exactly.
    void Read(SaveReader& in, Badge& b) const override { in.Read(b.color).Read(b.shown); }
};

class PipSerializer : public SaveSerializer<Pip> {
public:
    PipSerializer() : SaveSerializer("Pip") {}
    void Write(const Pip& p, SaveWriter& out) const override {
        // The badge is written as a record inside the record, so BadgeSerializer has to be
        // registered as well. `extra` may be null and then reads back as null.
        out.Write(p.id).Write(p.name).Write(p.mood).Write(p.lastPosition).Write(p.badge).Write(p.extra);
        out.Write(p.rewardTicks).Write(p.finished).Write(p.happiness);
    }
    void Read(SaveReader& in, Pip& p) const override {
        in.Read(p.id).Read(p.name).Read(p.mood).Read(p.lastPosition).Read(p.badge).Read(p.extra);
        in.Read(p.rewardTicks).Read(p.finished).Read(p.happiness);
    }
};

// Reads more than any Pip was saved with, as after a field was added without care for old saves.
class LongerPipSerializer : public PipSerializer {
public:
    // Write and the record name are inherited, so a Pip is still saved with nine values, and the
    // read of `notSaved` asks for a tenth that is not there.
    void Read(SaveReader& in, Pip& p) const override {
        PipSerializer::Read(in, p);
        in.Read(p.notSaved);
    }
};

const std::string kFile = "331Moswick.txt";
// Builds addresses such as 331Moswick.txt?tag=volume: the part before ?tag= picks the file, the
// rest is the key within it.
std::string At(const std::string& key) { return kFile + "?tag=" + key; }

class SaveStoreTest : public SaveFolderFixture {
protected:
    void SetUp() override {
        SaveFolderFixture::SetUp();
        RegisterSerializers();
    }
    // Hides the fixture's Restart, which is not virtual, so tests of this class get the
    // serializers back along with the empty store.
    void Restart() {
        SaveFolderFixture::Restart();
        RegisterSerializers();
    }
    // Runs again for each test, which also puts PipSerializer back after a test that registered
    // LongerPipSerializer for the same type.
    static void RegisterSerializers() {
        SaveStore::Register(std::make_unique<BadgeSerializer>());
        SaveStore::Register(std::make_unique<PipSerializer>());
    }

    // Sets each field to something other than its default, so a field lost on the way shows up as
    // its default. `notSaved` is 99 here to prove that it does not travel: 7 must come back.
    Pip SamplePip() const {
        Pip p;
        p.id = 4;
        p.name = "Puk";
        p.mood = Mood::Sulking;
        p.lastPosition = {1.5f, -2, 30};
        p.badge = {Colors::Hex("#ff3d6e"), true};
        p.extra = std::make_shared<Badge>(Badge{Colors::Black, false});
        p.rewardTicks = 638'400'000'000'000'000;
        p.finished = SaveDate(std::chrono::seconds(1'800'000'000));
        p.happiness = 0.75f;
        p.notSaved = 99;
        return p;
    }
};
}  // namespace

TEST_F(SaveStoreTest, EveryValueKindSurvivesAFlushAndARestart) {
    std::vector<std::function<void()>> checks;
    // Saves at once but queues the comparison for after the restart. The check holds copies of key
    // and value, since the arguments are gone by then, and T makes Load ask for the very type that
    // was saved.
    auto keep = [&]<class T>(const std::string& key, const T& value) {
        SaveStore::Save(At(key), value);
        checks.push_back([key, value] { EXPECT_EQ(SaveStore::Load<T>(At(key)), value) << key; });
    };
    keep("int", -12);
    // Needs 41 bits, so a path through a 32-bit int would lose it.
    keep("long", int64_t{1} << 40);
    keep("float", 1e9f);
    keep("bool", false);
    keep("string", std::string("a \"quoted\"\nline"));
    keep("vec2", Vec2(3, 4));
    keep("vec3", Vec3(1, 2, 3));
    keep("color", Colors::Hex("#102030"));
    keep("date", SaveDate::min());
    keep("enum", Mood::Happy);
    keep("plainEnum", Size::Large);
    keep("ints", std::vector<int>{3, 1, 2});
    // The elements of vector<bool> are packed bits reached through proxy objects, not bool
    // references, so this type can need handling of its own.
    keep("flags", std::vector<bool>{true, false, true});
    keep("names", std::vector<std::string>{"flower", "pot", ""});
    keep("positions", std::vector<Vec2>{{1, 2}, {3, 4}});
    keep("emptyList", std::vector<float>{});
    keep("layout", std::map<Mood, int>{{Mood::Calm, 11}, {Mood::Sulking, 23}});
    keep("byName", std::unordered_map<std::string, float>{{"music", 0.5f}, {"sfx", 1}});
    // The empty list in the middle must keep its place, not vanish.
    keep("nested", std::vector<std::vector<int>>{{1}, {}, {2, 3}});
    keep("badge", Badge{Colors::Clear, true});
    keep("badges", std::vector<Badge>{{}, {Colors::Black, true}});
    // An empty optional and one holding a default Badge have to stay distinguishable after
    // loading.
    keep("maybe", std::optional<Badge>{});
    keep("surely", std::optional<Badge>{Badge{}});
    // Cannot go through `keep`, which would deduce T as char[11] and ask Load for an array. A
    // literal has to be stored as a string.
    SaveStore::Save(At("literal"), "plain text");
    SaveStore::Flush();
    Restart();
    for (auto& check : checks) check();
    EXPECT_EQ(SaveStore::Load<std::string>(At("literal")), "plain text");
    // The named loaders read the same entries as Load does with the full container type.
    EXPECT_EQ(SaveStore::LoadList<int>(At("ints")), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(SaveStore::LoadArray<Vec2>(At("positions")).size(), 2u);
    EXPECT_EQ((SaveStore::LoadDictionary<Mood, int>(At("layout")).at(Mood::Sulking)), 23);
    EXPECT_TRUE(problems.empty());
}

TEST_F(SaveStoreTest, RecordsReadBackFieldByFieldIntoFreshRecords) {
    Pip written = SamplePip();
    Pip plain;
    plain.extra = nullptr;
    SaveStore::Save(At("pip"), written);
    SaveStore::Save(At("pips"), std::vector<Pip>{written, plain});
    // The null stands first, so a loader that skipped nulls would give one element instead of two.
    SaveStore::Save(At("shared"), std::vector<std::shared_ptr<Pip>>{nullptr, std::make_shared<Pip>(written)});
    SaveStore::Flush();
    Restart();

    Pip read = SaveStore::Load<Pip>(At("pip"));
    EXPECT_EQ(read.id, 4);
    EXPECT_EQ(read.name, "Puk");
    EXPECT_EQ(read.mood, Mood::Sulking);
    EXPECT_EQ(read.lastPosition, written.lastPosition);
    EXPECT_EQ(read.badge, written.badge);
    ASSERT_NE(read.extra, nullptr);
    // Loading makes a new Badge: the pointers differ while the contents are equal.
    EXPECT_NE(read.extra, written.extra);
    EXPECT_EQ(*read.extra, *written.extra);
    EXPECT_EQ(read.rewardTicks, written.rewardTicks);
    EXPECT_EQ(read.finished, written.finished);
    EXPECT_EQ(read.happiness, 0.75f);
    EXPECT_EQ(read.notSaved, 7);

    auto pips = SaveStore::LoadArray<Pip>(At("pips"));
    ASSERT_EQ(pips.size(), 2u);
    EXPECT_EQ(pips[0].name, "Puk");
    EXPECT_EQ(pips[1].name, "Default name");
    EXPECT_EQ(pips[1].extra, nullptr);
    auto shared = SaveStore::LoadList<std::shared_ptr<Pip>>(At("shared"));
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0], nullptr);
    ASSERT_NE(shared[1], nullptr);
    EXPECT_EQ(shared[1]->badge, written.badge);

    // The file shows the record's fields in the serializer's order.
    EXPECT_NE(Read(kFile).find("\"pip\" = Pip{4, \"Puk\", Sulking, (1.5, -2.0, 30.0), Badge{"),
              std::string::npos);
}

TEST_F(SaveStoreTest, MisuseIsReportedAsASaveErrorAndChangesNothing) {
    SaveStore::Save(At("volume"), 0.5f);
    SaveStore::Save(At("pip"), SamplePip());
    SaveStore::Save(At("badge"), Badge{});
    struct Unregistered {
        int x = 0;
    };
    // Takes the place of PipSerializer from here on, so the Pip saved above with nine values is
    // now read by a serializer that wants ten.
    SaveStore::Register(std::make_unique<LongerPipSerializer>());
    // StoreValue takes the raw value and so gets past the Mood type, which has no Grumpy to save.
    SaveStore::StoreValue(At("mood"), SaveValue::Enum("Grumpy"));

    const std::pair<const char*, std::function<void()>> misuses[] = {
        {"missing entry", [] { SaveStore::Load<int>(At("nothing")); }},
        {"another type", [] { SaveStore::Load<int>(At("volume")); }},
        {"a list of another type", [] { SaveStore::LoadList<int>(At("volume")); }},
        {"another record type", [] { SaveStore::Load<Pip>(At("badge")); }},
        {"a record read past its fields", [] { SaveStore::Load<Pip>(At("pip")); }},
        {"a record without serializer", [] { SaveStore::Save(At("volume"), Unregistered{}); }},
        {"an address without key", [] { SaveStore::Load<float>(kFile); }},
        {"an unknown enumeration value", [] { SaveStore::Load<Mood>(At("mood")); }},
    };
    // One of the cases tries to save an unregistered record over `volume`; the 0.5 below shows
    // that the failed save left the old entry alone.
    for (const auto& [what, misuse] : misuses) EXPECT_THROW(misuse(), SaveError) << what;
    EXPECT_EQ(SaveStore::Load<float>(At("volume")), 0.5f);
    try {
        SaveStore::Load<int>(At("volume"));
    } catch (const SaveError& e) {
        // The message gives the full address and both types, enough to find the entry from a log
        // line alone.
        EXPECT_STREQ(e.what(), "331Moswick.txt?tag=volume: expected int, found float");
    }
}

TEST_F(SaveStoreTest, LoadOrGivesItsFallbackForAMissingOrUnreadableEntryAndLeavesTheEntry) {
    // What an older or damaged save may hold where today's game expects something else.
    SaveStore::Save(At("volume"), 0.5f);
    SaveStore::Save(At("badge"), Badge{});
    SaveStore::Register(std::make_unique<LongerPipSerializer>());
    // Saved by the longer serializer, but through the inherited Write, so the entry still lacks
    // the tenth value.
    SaveStore::Save(At("pip"), SamplePip());
    SaveStore::StoreValue(At("mood"), SaveValue::Enum("Grumpy"));

    EXPECT_EQ(SaveStore::LoadOr(At("nothing"), 4), 4);
    // The type of the fallback decides what is asked for: 4 asks for an int and misses, while 0.0f
    // further down asks for a float and finds the stored 0.5.
    EXPECT_EQ(SaveStore::LoadOr(At("volume"), 4), 4) << "a float where an int is expected";
    EXPECT_EQ(SaveStore::LoadOr(At("volume"), std::vector<int>{1}), std::vector<int>{1});
    EXPECT_EQ(SaveStore::LoadOr(At("badge"), SamplePip()).name, SamplePip().name) << "another record type";
    // The id 4 is read before the tenth value fails, so an id of 0 shows that the fallback is
    // returned and not the half-read record.
    EXPECT_EQ(SaveStore::LoadOr(At("pip"), Pip{}).id, Pip{}.id) << "a record read past its fields";
    EXPECT_EQ(SaveStore::LoadOr(At("mood"), Mood::Happy), Mood::Happy);
    EXPECT_EQ(SaveStore::LoadOr(At("volume"), 0.0f), 0.5f) << "a readable entry is read";
    EXPECT_EQ(SaveStore::Load<float>(At("volume")), 0.5f) << "the unreadable read changed nothing";
    EXPECT_THROW(SaveStore::LoadOr(kFile, 0.0f), SaveError) << "an address without key is the caller's fault";
}

TEST_F(SaveStoreTest, ChangesStayInMemoryUntilTheFlush) {
    SaveStore::Save(At("SoftCurrency"), 10);
    EXPECT_TRUE(SaveStore::Exists(At("SoftCurrency")));
    EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), 10);
    // Saving alone does not even create the file.
    EXPECT_FALSE(OnDisk(kFile));
    EXPECT_TRUE(SaveStore::HasUnsavedChanges());
    // Nothing was flushed, so this restart loses the entry.
    Restart();
    EXPECT_FALSE(SaveStore::Exists(At("SoftCurrency")));

    SaveStore::Save(At("SoftCurrency"), 10);
    SaveStore::Save(At("HardCurrency"), 2);
    SaveStore::Flush();
    EXPECT_FALSE(SaveStore::HasUnsavedChanges());
    EXPECT_TRUE(OnDisk(kFile));
    Restart();
    EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), 10);
    EXPECT_EQ(SaveStore::Load<int>(At("HardCurrency")), 2);
}

// Storing what an entry already holds leaves the files as they are: no write in that frame.
TEST_F(SaveStoreTest, StoringTheSameValueAgainWritesNothing) {
    SaveStore::Save(At("musicVolume"), 0.5f);
    PreferenceStore::SetInt("saveVersionNrIteration", 2);
    SaveStore::Flush();
    const std::string saved = Read(kFile);
    SaveStore::Save(At("musicVolume"), 0.5f);
    PreferenceStore::SetInt("saveVersionNrIteration", 2);
    // Covers the preferences too: neither of the two repeated stores may count as a change.
    EXPECT_FALSE(SaveStore::HasUnsavedChanges());
    SaveStore::Save(At("musicVolume"), 0.75f);
    PreferenceStore::SetInt("saveVersionNrIteration", 3);
    EXPECT_TRUE(SaveStore::HasUnsavedChanges());
    // This one flush writes the preferences as well, as the value 3 after the restart shows.
    SaveStore::Flush();
    EXPECT_NE(Read(kFile), saved);
    Restart();
    EXPECT_EQ(SaveStore::Load<float>(At("musicVolume")), 0.75f);
    EXPECT_EQ(PreferenceStore::GetInt("saveVersionNrIteration"), 3);
    // An entry of a file not yet on the disk is written even when it holds the value already.
    SaveStore::Save("other.txt?tag=a", 1);
    SaveStore::Flush();
    SaveStore::Delete("other.txt");
    SaveStore::Flush();
    SaveStore::Save("other.txt?tag=a", 1);
    EXPECT_TRUE(SaveStore::HasUnsavedChanges());
}

TEST_F(SaveStoreTest, KeysAndDeletionOfEntriesAndFiles) {
    EXPECT_FALSE(SaveStore::Exists(kFile));
    // A file that does not exist has no keys; asking for them is not an error.
    EXPECT_TRUE(SaveStore::Keys(kFile).empty());
    SaveStore::Save(At("b"), 1);
    SaveStore::Save(At("a"), 2);
    SaveStore::Save(At("c"), 3);
    SaveStore::Save("Town?tag=GridObjects", std::vector<int>{1});
    SaveStore::Delete(At("c"));
    // Deleting an absent entry is accepted without an exception.
    SaveStore::Delete(At("never there"));
    EXPECT_TRUE(SaveStore::Exists(kFile));
    // Saved as b, then a, but listed in sorted order.
    EXPECT_EQ(SaveStore::Keys(kFile), (std::vector<std::string>{"a", "b"}));
    SaveStore::Flush();
    SaveStore::Save(At("a"), 20);
    SaveStore::Flush();  // the first version becomes the spare copy
    ASSERT_TRUE(OnDisk(kFile + ".spare"));

    SaveStore::Delete(kFile);
    EXPECT_FALSE(SaveStore::Exists(kFile));
    EXPECT_FALSE(SaveStore::Exists(At("a")));
    EXPECT_TRUE(SaveStore::Keys(kFile).empty());
    EXPECT_TRUE(OnDisk(kFile));  // until the flush
    SaveStore::Flush();
    // The spare has to go along with the file. Left behind, it would be taken up at the next start
    // and bring the deleted save back.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Town"}));
    Restart();
    EXPECT_FALSE(SaveStore::Exists(kFile));
    EXPECT_TRUE(SaveStore::Exists("Town?tag=GridObjects"));

    // Deleted and written again before one flush: the old contents leave no spare behind.
    SaveStore::Save(At("x"), 1);
    SaveStore::Flush();
    SaveStore::Delete(kFile);
    SaveStore::Save(At("y"), 2);
    SaveStore::Flush();
    EXPECT_FALSE(OnDisk(kFile + ".spare"));
    Restart();
    // The deletion must not be lost in the later save: with x still present, the old entries would
    // have been merged into the new file.
    EXPECT_EQ(SaveStore::Keys(kFile), (std::vector<std::string>{"y"}));
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAndItsSpareCopyUsed) {
    // Each function gets the file's good contents and returns the damaged ones. The garbled case
    // swaps four characters for four others, so the length gives nothing away.
    const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string t) { return t.substr(0, t.size() / 2); }},
        {"garbled", [](std::string t) { return t.replace(t.size() / 3, 4, "\x7f\x01zz"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // Clears what the previous round left, above all its .bad-1, which this round expects to
        // make anew. The folder is made again under the same path because Restart goes back to it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        Restart();
        problems.clear();
        SaveStore::Save(At("SoftCurrency"), 10);
        SaveStore::Flush();
        // The second flush turns the file with 10 into the spare and writes 25 and FirstTimeRun to
        // the main file. Once that is damaged, the spare gives 10 and knows no FirstTimeRun.
        SaveStore::Save(At("SoftCurrency"), 25);
        SaveStore::Save(At("FirstTimeRun"), false);
        SaveStore::Flush();
        const std::string damaged = damage(Read(kFile));
        Write(kFile, damaged);

        Restart();
        EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), 10);
        EXPECT_FALSE(SaveStore::Exists(At("FirstTimeRun")));
        // One report for the file, although it is asked about more than once.
        EXPECT_EQ(problems.size(), 1u);
        // The damaged file is kept byte for byte under a new name, and the main name stays free
        // until the next flush.
        EXPECT_EQ(Read(kFile + ".bad-1"), damaged);
        EXPECT_FALSE(OnDisk(kFile));

        SaveStore::Save(At("SoftCurrency"), 11);
        SaveStore::Flush();
        Restart();
        EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), 11);
        // The new save goes to the main name and does not touch the file set aside.
        EXPECT_EQ(Read(kFile + ".bad-1"), damaged);
    }
}

TEST_F(SaveStoreTest, AReplacementCutOffBetweenItsTwoRenamesLeavesTheSpareToUse) {
    SaveStore::Save(At("SoftCurrency"), 10);
    SaveStore::Flush();
    SaveStore::Save(At("SoftCurrency"), 20);
    SaveStore::Flush();
    // The old file has become the spare, the new one is still under its temporary name.
    std::filesystem::rename(folder / kFile, folder / (kFile + ".writing"));

    Restart();
    // The spare holds 10 and the .writing file a whole save with 20, yet the spare wins: a file
    // under the temporary name is not loaded. The missing main file raises no warning as long as
    // the spare is good.
    EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), 10);
    EXPECT_TRUE(problems.empty());
    SaveStore::Save(At("HardCurrency"), 1);
    // The leftover .writing file must not block this flush, and the 10 taken from the spare has to
    // be written along with the new entry.
    SaveStore::Flush();
    Restart();
    EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), 10);
    EXPECT_EQ(SaveStore::Load<int>(At("HardCurrency")), 1);
}

TEST_F(SaveStoreTest, WithTheSpareDamagedTooTheDefaultsStand) {
    SaveStore::Save(At("SoftCurrency"), 10);
    SaveStore::Flush();
    SaveStore::Save(At("SoftCurrency"), 20);
    SaveStore::Flush();
    // Cut inside the 20, which leaves a readable 2. The value itself gives no hint, so the file
    // has to be refused as a whole.
    Write(kFile, "quiverdale save 1\n\"SoftCurrency\" = 2");
    Write(kFile + ".spare", "");

    Restart();
    EXPECT_FALSE(SaveStore::Exists(kFile));
    EXPECT_FALSE(SaveStore::Exists(At("SoftCurrency")));
    // Both files are damaged and both are set aside, each under its own name, but that makes a
    // single report.
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_TRUE(OnDisk(kFile + ".bad-1"));
    EXPECT_TRUE(OnDisk(kFile + ".spare.bad-1"));

    // A damaged spare beside a missing main file is reported as well.
    std::filesystem::remove(folder / (kFile + ".bad-1"));
    Write(kFile + ".spare", "garbage");
    Restart();
    // Clearing after the restart loses nothing, because a file is read when it is first asked for,
    // here by Exists, and not when the folder is set.
    problems.clear();
    EXPECT_FALSE(SaveStore::Exists(kFile));
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    SaveStore::Save(At("SoftCurrency"), 10);
    SaveStore::Flush();
    const std::string before = Read(kFile);

    // A way to make flushes fail, with the step that undoes it. The functions work on the
    // fixture's folder, so they are valid only within this test.
    struct Blocker {
        const char* what;
        std::function<void()> block, unblock;
    };
    // A directory under the temporary name cannot be opened as a file for writing, so the flush
    // fails before it reaches the real file.
    std::vector<Blocker> blockers{{"the temporary file cannot be made",
                                   [&] { std::filesystem::create_directory(folder / (kFile + ".writing")); },
                                   [&] { std::filesystem::remove(folder / (kFile + ".writing")); }}};
    if (geteuid() != 0) {  // the superuser writes into read-only folders
        blockers.push_back({"read-only folder",
                            [&] {
                                // Without write permission on the folder no file can be created or
                                // renamed in it, while the existing ones stay readable.
                                std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                                             std::filesystem::perm_options::remove);
                            },
                            [&] {
                                std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                                             std::filesystem::perm_options::add);
                            }});
    }
    int value = 10;
    for (const auto& blocker : blockers) {
        SCOPED_TRACE(blocker.what);
        problems.clear();
        const std::string old = Read(kFile);
        blocker.block();
        // Each round needs a value not stored yet, 11 and then 12, because saving the same value
        // again would leave nothing to flush.
        SaveStore::Save(At("SoftCurrency"), ++value);
        SaveStore::Flush();
        // Fails a second time for the same reason, but the problem is logged once, so flushing
        // again and again does not flood the log.
        SaveStore::Flush();
        EXPECT_EQ(problems.size(), 1u);
        EXPECT_EQ(Read(kFile), old);
        // The change stays pending and readable in memory while the file keeps the old value.
        EXPECT_TRUE(SaveStore::HasUnsavedChanges());
        EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), value);

        blocker.unblock();
        // No new Save comes before this flush: the pending change alone must be enough to write
        // the file.
        SaveStore::Flush();
        EXPECT_FALSE(SaveStore::HasUnsavedChanges());
        Restart();
        EXPECT_EQ(SaveStore::Load<int>(At("SoftCurrency")), value);
    }
    EXPECT_NE(Read(kFile), before);
}

TEST_F(SaveStoreTest, FileNamesCannotLeaveTheFolderOrTakeTheStoresOwnNames) {
    // Names that are paths or could act as one, hidden names, names the store uses itself, a line
    // break, and one of 300 characters, more than common file systems allow. The preferences file
    // is refused in any case, since some file systems treat both spellings as one file.
    const std::string bad[] = {"../escape",
                               "/tmp/absolute",
                               "a/b",
                               "..",
                               "a\\b",
                               "",
                               ".hidden",
                               "x.spare",
                               "x.writing",
                               "x.bad-1",
                               "preferences.txt",
                               "Preferences.TXT",
                               std::string("a\nb"),
                               std::string(300, 'n')};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        problems.clear();
        EXPECT_THROW(SaveStore::Save(name + "?tag=k", 1), SaveError);
        EXPECT_THROW(SaveStore::Exists(name + "?tag=k"), SaveError);
        EXPECT_THROW(SaveStore::Exists(name), SaveError);
        EXPECT_THROW(SaveStore::Delete(name), SaveError);
        EXPECT_THROW(SaveStore::Keys(name), SaveError);
        // Each of the five calls has to log its refusal as well as throw it.
        EXPECT_EQ(problems.size(), 5u);
    }
    // The refused saves must not have left anything behind for a flush to write.
    SaveStore::Flush();
    EXPECT_TRUE(Listing().empty());
    // This is where "../escape" would have ended up.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape"));

    // A key may hold anything; only the file name is a path.
    SaveStore::Save(At("../../etc/x?tag=y"), 3);
    SaveStore::Flush();
    EXPECT_EQ(Listing(), (std::vector<std::string>{kFile}));
}

TEST_F(SaveStoreTest, PreferencesLiveInTheirOwnFileBesideTheSaves) {
    EXPECT_FALSE(PreferenceStore::HasKey("saveVersionNrIteration"));
    // The second argument is returned for a missing key and is not stored.
    EXPECT_EQ(PreferenceStore::GetInt("saveVersionNrIteration", 1), 1);
    PreferenceStore::SetInt("saveVersionNrIteration", 2);
    PreferenceStore::SetString("language", "nl");
    SaveStore::Save(At("SoftCurrency"), 5);
    SaveStore::Flush();
    EXPECT_EQ(Listing(), (std::vector<std::string>{kFile, "preferences.txt"}));

    // Deleting the save file must leave the preferences alone, although both are written by the
    // same flush.
    SaveStore::Delete(kFile);
    SaveStore::Flush();
    Restart();
    EXPECT_EQ(PreferenceStore::GetInt("saveVersionNrIteration"), 2);
    EXPECT_EQ(PreferenceStore::GetString("language"), "nl");
    // A preference of another type gives the fallback, whereas SaveStore::Load throws for an entry
    // of another type.
    EXPECT_EQ(PreferenceStore::GetInt("language", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("saveVersionNrIteration", "none"), "none");

    PreferenceStore::DeleteKey("language");
    // PreferenceStore's own flush is enough to make the deletion last.
    PreferenceStore::Flush();
    Restart();
    EXPECT_FALSE(PreferenceStore::HasKey("language"));
    EXPECT_TRUE(PreferenceStore::HasKey("saveVersionNrIteration"));
}
