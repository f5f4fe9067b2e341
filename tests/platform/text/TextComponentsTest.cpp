// Labels and localised texts in a scene, as content authors them.
#include "platform/Binding.h"
#include "platform/ContentCheck.h"
#include "platform/LocalizedText.h"
#include "platform/RichTextLabel.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Loads one scene with five objects and runs a frame, after which the localised texts have filled
// their labels. Writer has no label of its own and writes to Sign through its target path.
class TextComponents : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The word lengths matter: Long has eight words and 32 letters, and the paging test counts
        // both.
        Write("text/en.yaml",
              "Menu:\n  Play: \"Fly <b>now</b>!\"\n  Long: one two three four five six seven eight\n");
        MakeApp();
        Write("scenes/Test.yaml", R"(objects:
  - name: Title
    RichTextLabel: {size: [100, 20], fontSize: 5}
    LocalizedText: {term: Menu/Play}
  - name: Caption
    RichTextLabel: {size: [30, 12], fontSize: 5, flow: Pages}
    LocalizedText: {term: Menu/Long}
  - name: Missing
    RichTextLabel: {text: stays until switched on}
    LocalizedText: {term: Menu/Nope}
  - name: Sign
    RichTextLabel: {}
  - name: Writer
    LocalizedText: {term: Menu/Play, target: /Sign}
)");
        // Menu/Nope is missing from the table on purpose, so logging is quiet while the scene
        // loads and runs its first frame.
        Log::SetQuiet(true);
        scene = Scenes::Load("Test");
        Frames(1);
        Log::SetQuiet(false);
    }

    // The named object must exist and carry a label, as neither pointer is checked.
    RichTextLabel& Label(std::string_view name) { return *scene->Find(name)->GetComponent<RichTextLabel>(); }

    Scene* scene = nullptr;
};

// Counting every quad is enough here, because these texts hold no inline sprites and spaces make
// no quad.
int Glyphs(const TextLayoutResult& result) { return int(result.quads.size()); }
}  // namespace

TEST_F(TextComponents, TermsFillTheirLabels) {
    RichTextLabel& title = Label("Title");
    EXPECT_EQ(title.text, "Fly <b>now</b>!");
    // Markup is not counted but the space is: "Fly now!" has 8 characters, 7 of them drawn.
    EXPECT_EQ(title.Characters(), 8);
    EXPECT_EQ(title.Words(), 2);
    EXPECT_EQ(Binding::Get("Title/LocalizedText.term"), "Menu/Play");
    EXPECT_EQ(Label("Missing").text, "") << "a missing key shows nothing, not the key";
    EXPECT_EQ(Label("Sign").text, "Fly <b>now</b>!");

    LocalizedText& localized = *scene->Find("Title")->GetComponent<LocalizedText>();
    localized.SetTerm("Menu/Long");
    // SetTerm reaches the label at once, with no frame run in between.
    EXPECT_EQ(title.Words(), 8);
}

TEST_F(TextComponents, LayoutFollowsFieldsSetDirectly) {
    RichTextLabel& title = Label("Title");
    EXPECT_EQ(Glyphs(title.Layout()), 7);
    title.visibleCharacters = 3;
    EXPECT_EQ(Glyphs(title.Layout()), 3);
    // Minus one lifts a limit. It is reset before the word limit is tried, so that the 3 below
    // comes from the first word and not from the characters.
    title.visibleCharacters = -1;
    title.visibleWords = 1;
    EXPECT_EQ(Glyphs(title.Layout()), 3);
    // The binding writes the field by path. The word limit of 1 still holds until the next line
    // lifts it.
    Binding::Set("Title/RichTextLabel.text", "Hi");
    title.visibleWords = -1;
    EXPECT_EQ(Glyphs(title.Layout()), 2);
    Binding::Call("Title/RichTextLabel.SetText", {"Hello there"});
    EXPECT_EQ(Binding::Call("Title/RichTextLabel.Characters", {}), "11");
    EXPECT_EQ(Binding::Call("Title/RichTextLabel.Words", {}), "2");

    // A fade changes no quad: drawing applies the label's alpha.
    title.color.a = 0.25f;
    for (const TextQuad& quad : title.Layout().quads) EXPECT_EQ(quad.color.a, 1.0f);
}

TEST_F(TextComponents, PagesOfABoxedCaption) {
    RichTextLabel& caption = Label("Caption");
    const int pages = caption.Pages();
    ASSERT_GT(pages, 1);
    int shown = 0;
    // The label's own page field is the loop counter, and pages count from 1.
    for (caption.page = 1; caption.page <= pages; ++caption.page) {
        shown += Glyphs(caption.Layout());
        for (const TextQuad& quad : caption.Layout().quads) {
            // The box is 12 high and centred on the label, so it spans -6 to 6. Quad centres are
            // compared because a quad reaches past the letter's outline.
            EXPECT_GE(quad.position.y + quad.size.y * 0.5f, -6.0f);
            EXPECT_LE(quad.position.y + quad.size.y * 0.5f, 6.0f);
        }
    }
    EXPECT_EQ(shown, 32) << "every letter is on exactly one page";
}

TEST_F(TextComponents, ContentCheckReportsBrokenTablesAndMarkup) {
    Write("text/en.yaml", "Good: \"<b>fine</b> a < b\"\nTypo: \"<colr=#fff>red</color>\"\nList: [a]\n");
    const std::vector<std::string> problems = ContentCheck::Run();
    // Searches for parts of messages, since replacing the table also leaves the scene's terms
    // without text and so adds problems of other kinds.
    auto mentions = [&](std::string_view part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("en.yaml:2: in 'Typo', <colr=#fff> is not markup"));
    EXPECT_TRUE(mentions("en.yaml:3: the text of 'List'"));
    EXPECT_FALSE(mentions("'Good'"));
}

TEST_F(TextComponents, ContentCheckReportsEveryTermThatHasNoText) {
    // Long is present but empty, which counts as having no text just like the absent Nope.
    Write("text/en.yaml", "Menu:\n  Play: Fly\n  Long: \"\"\n");
    const std::vector<std::string> problems = ContentCheck::Run();
    std::vector<std::string> terms;
    for (const std::string& p : problems)
        if (p.find(": the term '") != std::string::npos) terms.push_back(p);
    // The whole list is compared, so an extra, repeated or reordered report fails too. The numbers
    // 7 and 10 are lines of the scene written in SetUp, so adding a line there shifts them.
    EXPECT_EQ(terms, (std::vector<std::string>{
                         "scenes/Test.yaml:7: the term 'Menu/Long' has no text in text/en.yaml",
                         "scenes/Test.yaml:10: the term 'Menu/Nope' has no text in text/en.yaml",
                     }));
}
