/*
 * Drives a text field the way a keyboard and a screen would, then checks its text, its editing
 * events and its measured size. The fixture puts one field in a key window and registers a log on
 * it, so events arrive through target-action and each entry pairs an event name with the text at
 * that moment. Tests compare the whole log, which fixes the order of events as well as their
 * number. The window matters: a field outside one refuses to become first responder.
 */
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UIKit {
namespace {

using CoreGraphics::CGRect;
using Log = std::vector<std::string>;

// Writes each editing event with the text the field holds when it arrives.
class EditingLog {
public:
    // Registers three actions with this log as their target. The actions reach the log through
    // their parameter, so they capture no pointer that would keep it alive.
    void observe(UITextField& field, const std::shared_ptr<EditingLog>& self) {
        const auto add = [&](const char* name, UIControlEvent event) {
            // Captures only the pointer, so names must be string literals or otherwise outlive the
            // field. The cast relies on the sender being the text field registered here.
            field.addTarget(self, Selector(name), [name](EditingLog& log, UIControl& sender) {
                log.entries.push_back(std::string(name) + " " + static_cast<UITextField&>(sender).text());
            }, event);
        };
        add("began", UIControlEvent::editingDidBegin());
        add("changed", UIControlEvent::editingChanged());
        add("ended", UIControlEvent::editingDidEnd());
    }
    Log entries;
};

class TextFieldTests : public ::testing::Test {
protected:
    void SetUp() override {
        window = make<UIWindow>(CGRect{0, 0, 320, 480});
        window->makeKeyAndVisible();
        window->addSubview(field);
        log->observe(*field, log);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITextField> field = make<UITextField>(CGRect{10, 10, 200, 30});
    // Controls hold their targets weakly, so the fixture has to own the log for entries to keep
    // arriving.
    std::shared_ptr<EditingLog> log = std::make_shared<EditingLog>();
};

TEST_F(TextFieldTests, TypingAsAKeyboardSendsEditingChangedAfterEachChange) {
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->hasText());
    field->insertText("He");
    field->insertText("y");
    field->insertText("");
    field->deleteBackward();
    EXPECT_EQ(field->text(), "He");
    EXPECT_EQ(log->entries, (Log{"changed He", "changed Hey", "changed He"})) << "an empty insert changes nothing";

    // Set in code: no event, and a delete on empty text sends none either.
    log->entries.clear();
    field->setText("x");
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_EQ(field->text(), "");
    // The trailing space is the separator followed by empty text.
    EXPECT_EQ(log->entries, (Log{"changed "}));
}

TEST_F(TextFieldTests, DeleteBackwardRemovesOneWholeCharacter) {
    const struct {
        const char* typed;
        // What one delete must leave. The four flag code points pair up from the start, so the
        // delete takes the last two, 8 of the 16 bytes.
        const char* left;
    } cases[] = {
        {"ab", "a"},
        {"a\r\n", "a"},                                                             // CR LF is one character
        {"caf\x65\xCC\x81", "caf"},                                                 // e + combining acute
        {"ok\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", "ok"},  // family emoji
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},  // 🇩🇪🇫🇷
        {"\xED\x95\x9C\xEA\xB5\xAD", "\xED\x95\x9C"},                               // 한국
        {"a\xFF", "a"},                                                             // an ill-formed byte
        {"\xC3\xA9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears what the previous case left, such as the "a" of "ab", since insertText adds to
        // the existing text.
        field->setText("");
        field->insertText(c.typed);
        field->deleteBackward();
        EXPECT_EQ(field->text(), c.left);
    }
}

TEST_F(TextFieldTests, EditingBeginsAndEndsWithTheFirstResponder) {
    EXPECT_TRUE(field->canBecomeFirstResponder());
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->becomeFirstResponder()) << "already first: no second begin";
    EXPECT_TRUE(field->isEditing());
    field->insertText("a");

    // Another field taking over ends this one's editing.
    auto other = make<UITextField>(CGRect{10, 50, 200, 30});
    // Must come before becomeFirstResponder, which fails outside a window. The log does not
    // observe this second field, so its own begin leaves no entry.
    window->addSubview(other);
    EXPECT_TRUE(other->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(other->isFirstResponder());
    EXPECT_TRUE(field->resignFirstResponder()) << "not first: nothing to end";
    // A single "ended a" shows that the later resignFirstResponder sent no second end.
    EXPECT_EQ(log->entries, (Log{"began ", "changed a", "ended a"}));

    // Outside a window a field cannot become first responder.
    auto loose = make<UITextField>();
    EXPECT_FALSE(loose->becomeFirstResponder());
    EXPECT_FALSE(loose->isEditing());
}

TEST_F(TextFieldTests, MeasuresTheShownTextInItsFont) {
    field->setFont(UIFont::systemFont(20));
    field->setPlaceholder("Name");
    const auto placeholder = field->intrinsicContentSize();
    EXPECT_GT(placeholder.width, 0) << "the placeholder shows while empty";
    EXPECT_GE(placeholder.height, UIFont::systemFont(20)->lineHeight());

    field->setText("Name");
    // Text equal to the placeholder measures the same, so both go through the same font.
    EXPECT_EQ(field->intrinsicContentSize(), placeholder);
    field->setText("iiii");
    field->setSecureTextEntry(true);
    // Measured with four narrow letters; four wide ones must then give the same size, which plain
    // text in a proportional font would not.
    const auto secure = field->intrinsicContentSize();
    field->setText("WWWW");
    EXPECT_EQ(field->intrinsicContentSize(), secure) << "a bullet per character whatever the characters";
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_EQ(field->text(), "WWWW");

    field->setFont(nullptr);
    // Only the height is compared: 20 point text against the smaller fallback.
    EXPECT_LT(field->intrinsicContentSize().height, secure.height) << "12 points without a font";
}

} // namespace
} // namespace UIKit
