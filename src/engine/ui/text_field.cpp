/*
 * Edits one line of UTF-8 text from the keyboard and shows it with a blinking caret. A single
 * `focused` reference is shared by all fields, so taking the focus takes it from the field that
 * had it. In an update the focused field sends typed text and Backspace through `SetText`, which
 * filters, limits and announces changes; `OnAnimate` copies the text into the label and places the
 * caret.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fields.h"

namespace {

constexpr float blinkPeriod = 1;  // seconds
constexpr float caretGap = 16;    // units between the caret and the placeholder's first letter

Ref<TextField> focused;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// How many bytes the first character has; zero when they are malformed or are nothing that a name may hold.
std::size_t PrintableLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return lead >= ' ' && lead != 0x7F ? 1 : 0;

    const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || bytes.size() < length) return 0;
    // Keeps the lead byte's share of the code: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if (!IsContinuation(byte)) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses characters written with more bytes than they need. Two bytes start at 0xA0 rather
    // than 0x80, which shuts out the control characters between.
    constexpr char32_t lowestOfLength[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool isCharacter = (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
    return isCharacter && code >= lowestOfLength[length] ? length : 0;
}

std::string_view WithoutLastCharacter(std::string_view text) {
    while (!text.empty() && IsContinuation(text.back())) text.remove_suffix(1);
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

}  // namespace

void TextField::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("text", text)("label", label)("placeholder", placeholder)("caret", caret);
    fields("characterLimit", characterLimit);
}

void TextField::SetText(std::string_view wanted) {
    std::string next;
    // A refused byte is skipped alone and doesn't count towards the limit. `wanted` may point into
    // `text`, as it does after Backspace, so `text` is replaced only once all of it is read.
    for (int count = 0; !wanted.empty() && (characterLimit <= 0 || count < characterLimit);) {
        const std::size_t length = PrintableLength(wanted);
        next += wanted.substr(0, length);
        count += static_cast<int>(length > 0);
        wanted.remove_prefix(std::max<std::size_t>(length, 1));
    }
    if (next == text) return;
    text = std::move(next);
    blinkTime = 0;
    onValueChanged(text);
}

int TextField::Length() const {
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

// A field that stops being interactable stays in `focused`, and has the keyboard again once it is
// back, unless another field took it.
bool TextField::IsFocused() const {
    return focused == this && IsActiveAndEnabled() && IsInteractable();
}

void TextField::Focus() {
    focused = this;
    blinkTime = 0;
}

void TextField::OnUpdate() {
    if (!IsFocused()) return;
    if (!Input::TypedText().empty()) SetText(text + Input::TypedText());
    if (Input::KeyDown(Key::Backspace)) SetText(WithoutLastCharacter(text));
    if (Input::KeyDown(Key::Enter)) {
        // Cleared before the event, so that a listener can call `Focus` to go on typing.
        focused = nullptr;
        onSubmit(text);
    }
}

void TextField::OnAnimate() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->style.markup = false;
    label->text = text;
    if (!caret) return;

    blinkTime = std::fmod(blinkTime + Time::UnscaledDelta(), blinkPeriod);
    caret->SetActive(IsFocused() && blinkTime < blinkPeriod / 2);
    const Box box = label->GetRect().LocalBox();
    const TextAlign align = label->style.align;
    const float shareBefore = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
    // For a box from 0 to 300 and text 100 wide, the end lies at 100, 200 or 300 when aligned
    // left, centre or right.
    float end = Lerp(box.min.x + label->TextSize().x, box.max.x, shareBefore);
    // With nothing typed, it stands before the placeholder's words rather than over them.
    const auto hint = placeholder ? placeholder->GetComponent<Label>() : nullptr;
    if (text.empty() && hint && hint->Owner().ActiveInTree() && !hint->text.empty()) {
        const Box hintBox = hint->GetRect().LocalBox();
        const float start = Lerp(hintBox.min.x, hintBox.max.x - hint->TextSize().x, shareBefore);
        const Vec2 world = hint->Owner().World().Point({start - caretGap, hintBox.Centre().y});
        end = label->Owner().World().LocalPoint(world).x;
    }
    caret->SetPosition(label->Owner().World().Point({end, box.Centre().y}));
}
