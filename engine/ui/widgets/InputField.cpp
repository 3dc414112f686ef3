/*
 * Edits one line of text through a caret that counts characters, not bytes. Text set by code,
 * typed or filtered again after a rule change goes through Insert, which applies the content type
 * and the character limit. An edit starts in OnSelect and ends in EndEdit, and typing and keys are
 * ignored outside it. Changes update the label before listeners hear of them. While focused,
 * Update blinks the caret and places it from the label's finished layout.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/render/Font.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Splits UTF-8 into characters, each kept as its bytes; a broken sequence becomes U+FFFD.
std::vector<std::string> Characters(std::string_view s, std::vector<char32_t>* codes = nullptr)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const Utf8::Char c = Utf8::Decode(s, i);
        out.emplace_back(c.valid ? s.substr(i, c.length) : std::string_view("\xEF\xBF\xBD"));
        // Runs parallel to the returned list, so callers can test the code at an index and store
        // the bytes at the same index.
        if (codes) codes->push_back(c.code);
        i += c.length;
    }
    return out;
}

std::string Join(const std::vector<std::string>& chars)
{
    std::string s;
    for (const auto& c : chars) s += c;
    return s;
}

bool IsEmailSpecial(char32_t c)
{
    return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
}

// Says whether c may go in at index at of the text so far. Control characters, such as tab and
// line breaks, are refused for every type.
bool Accepts(ContentType type, const std::vector<std::string>& chars, int at, char32_t c)
{
    if (c < 0x20 || c == 0x7F) return false;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // Nothing may go in front of a leading minus: in "-5" a digit is refused at 0 but
            // accepted at 1.
            if (c >= '0' && c <= '9') return !(at == 0 && !chars.empty() && chars.front() == "-");
            return c == '-' && at == 0 && (chars.empty() || chars.front() != "-");
        case ContentType::EmailAddress: {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || IsEmailSpecial(c))
                return true;
            if (c == '@') {
                for (const auto& ch : chars)
                    if (ch == "@") return false;
                return true;
            }
            if (c == '.') {
                // Refuses two dots in a row from either side. In "a.b" another dot is refused at
                // 1, where one follows, and at 2, where one comes before.
                const bool before = at > 0 && chars[at - 1] == ".";
                const bool after = at < static_cast<int>(chars.size()) && chars[at] == ".";
                return !before && !after;
            }
            return false;
        }
    }
    return false;
}

}  // namespace

void InputField::Awake()
{
    // Rich text is off so that typed markup shows as plain characters and the caret's count
    // matches what is displayed.
    if (Text* label = textComponent.Get()) label->SetRichText(false);
    // Sends the template's text through the filter, as Deserialize stores it unchecked.
    Assign(text, false);
}

void InputField::SetText(std::string_view value)
{
    Assign(value, true);
}

void InputField::SetTextWithoutNotify(std::string_view value)
{
    Assign(value, false);
}

// Builds the text anew from empty, so each character is judged against those already accepted. For
// IntegerNumber, "12a-3" becomes "123", because the letter is refused and the minus is not at the
// start. The caret ends up after the last character.
void InputField::Assign(std::string_view value, bool notify)
{
    const std::string incoming(value);  // value may view the text being replaced
    const std::string old = text;
    text.clear();
    caret = 0;
    Insert(incoming);
    caret = static_cast<int>(Characters(text).size());
    if (text != old) {
        Changed(notify);
    } else {
        // The label may need a new look although the text is the same, for instance when the type
        // changes to Password.
        UpdateLabel();
    }
}

// Returns true if at least one character went in. Refused characters are skipped and the rest
// still tried, so pasted text can be accepted in part.
bool InputField::Insert(std::string_view utf8)
{
    std::vector<std::string> chars = Characters(text);
    caret = std::clamp(caret, 0, static_cast<int>(chars.size()));
    std::vector<char32_t> codes;
    const std::vector<std::string> typed = Characters(utf8, &codes);
    bool changed = false;
    for (size_t i = 0; i < typed.size(); ++i) {
        // Stops outright, since no later character could fit either. With a limit of 5, adding
        // "xyz" at the end of "abcd" gives "abcdx". A limit of 0 means no limit.
        if (characterLimit > 0 && static_cast<int>(chars.size()) >= characterLimit) break;
        if (!Accepts(contentType, chars, caret, codes[i])) continue;
        chars.insert(chars.begin() + caret, typed[i]);
        // Moves along with the text, so the next character is checked and inserted right after
        // this one.
        ++caret;
        changed = true;
    }
    if (changed) text = Join(chars);
    return changed;
}

void InputField::Changed(bool notify)
{
    UpdateLabel();
    // Restarts the blink, so the caret is visible straight after an edit.
    blink = 0.0;
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetContentType(ContentType type)
{
    contentType = type;
    // Filters the existing text by the new rules. Characters may be dropped, and listeners are
    // told if so.
    Assign(text, true);
}

void InputField::SetCharacterLimit(int limit)
{
    // A negative limit counts as no limit. A lower one cuts the present text from the end.
    characterLimit = limit < 0 ? 0 : limit;
    Assign(text, true);
}

void InputField::SetTextComponent(Text* label)
{
    textComponent = label;
    if (label) label->SetRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic)
{
    placeholder = graphic;
    UpdateLabel();
}

void InputField::UpdateLabel()
{
    if (Text* label = textComponent.Get()) {
        if (contentType == ContentType::Password) {
            // One star per character and not per byte, so a two-byte letter shows a single star
            // and the caret can count in the mask.
            label->SetText(std::string(Characters(text).size(), '*'));
        } else {
            label->SetText(text);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
}

void InputField::ActivateInputField()
{
    // Only asks for the selection. The edit itself begins in OnSelect.
    if (IsInteractable()) EventSystem::SetSelected(&Object());
}

void InputField::DeactivateInputField()
{
    if (!focused) return;
    if (EventSystem::Selected() == &Object()) {
        EventSystem::SetSelected(nullptr);  // sends OnDeselect, which ends the edit
    } else {
        // Covers a field that is still focused while the selection already lies elsewhere or is
        // empty.
        EndEdit();
    }
}

void InputField::OnSelect()
{
    if (!IsInteractable() || focused) return;
    focused = true;
    // Kept so that Escape can bring back the text as it was when this edit began.
    textAtFocus = text;
    caret = static_cast<int>(Characters(text).size());
    blink = 0.0;
    PlaceCaret();
}

void InputField::OnDeselect()
{
    EndEdit();
}

void InputField::EndEdit()
{
    if (!focused) return;
    // Cleared before the listeners run, so a listener that deactivates the field again returns at
    // once and onEndEdit fires once per edit.
    focused = false;
    RemoveCaret();
    onEndEdit.Invoke(text);
}

void InputField::OnTextInput(std::string_view utf8)
{
    if (!focused || !IsInteractable()) return;
    // Input that is refused entirely causes no notice and no label update.
    if (Insert(utf8)) Changed(true);
}

void InputField::OnKey(Key key, KeyModifiers)
{
    if (!focused || !IsInteractable()) return;
    // Keys work on whole characters, so deleting a multi-byte letter cannot leave part of it
    // behind.
    std::vector<std::string> chars = Characters(text);
    const int n = static_cast<int>(chars.size());
    caret = std::clamp(caret, 0, n);
    // Any key restarts the blink, which keeps the caret visible while it moves.
    blink = 0.0;
    switch (key) {
        case Key::Backspace:
            if (caret > 0) {
                // The caret stands between characters, so Backspace takes the one at caret - 1 and
                // steps back, while Delete takes the one at caret and stays. In "abc" with the
                // caret at 2 they leave "ac" and "ab".
                chars.erase(chars.begin() + caret - 1);
                --caret;
                text = Join(chars);
                Changed(true);
            }
            break;
        case Key::Delete:
            if (caret < n) {
                chars.erase(chars.begin() + caret);
                text = Join(chars);
                Changed(true);
            }
            break;
        case Key::Left:
            caret = std::max(0, caret - 1);
            break;
        case Key::Right:
            caret = std::min(n, caret + 1);
            break;
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = n;
            break;
        case Key::Return:
            DeactivateInputField();
            break;
        case Key::Escape:
            // The old text is put back and announced before the edit ends, so onEndEdit receives
            // the restored text.
            if (text != textAtFocus) {
                text = textAtFocus;
                Changed(true);
            }
            DeactivateInputField();
            break;
        default:
            break;
    }
}

void InputField::Update()
{
    if (!focused) return;
    // Unscaled time keeps the caret blinking while game time is slowed or stopped.
    blink += Time::UnscaledDeltaTime();
    PlaceCaret();
}

void InputField::RemoveCaret()
{
    Destroy(caretObject.Get());
    caretObject.Reset();
}

// Creates the caret mark on the first call of an edit and moves it afterwards. The mark is a child
// of the label, anchored and pivoted at its top left corner, so its offsets are measured from
// there.
void InputField::PlaceCaret()
{
    Text* label = textComponent.Get();
    if (!label) return;
    SceneObject* mark = caretObject.Get();
    if (!mark) {
        mark = SceneObject::Create("Caret", &label->Object());
        auto* image = mark->AddComponent<Image>();
        // Keeps the mark from catching clicks meant for the field.
        image->SetRaycastTarget(false);
        RectTransform& r = mark->Rect();
        r.SetAnchorMin({0.f, 1.f});
        r.SetAnchorMax({0.f, 1.f});
        r.SetPivot({0.f, 1.f});
        caretObject = mark;
    }
    // On for half a second, off for half a second, from the last edit or focus.
    mark->SetActive(std::fmod(blink, 1.0) < 0.5);
    if (Image* image = mark->GetComponent<Image>()) image->SetColor(label->GetColor());

    const float fontSize = label->FontSize();
    float x = 0.f, y = 0.f, height = fontSize * 1.2f;
    const TextLayoutResult& layout = label->Layout();
    // Empty text has no segment to measure, so the alignment decides. In a box 200 wide, a
    // horizontal factor of 0.5 puts the caret at 100.
    if (layout.segments.empty()) {
        const Rect box = RectOf(label->Object());
        x = HorizontalFactor(label->Alignment()) * box.width;
        y = VerticalFactor(label->Alignment()) * std::max(0.f, box.height - height);
    } else {
        // The caret counts characters of the text shown (the mask has one per character).
        int left = caret;
        // Starts out as the end of the last segment, which is used if the caret counts further
        // than the segments reach.
        const TextSegment* at = &layout.segments.back();
        size_t prefixBytes = at->text.size();
        for (const TextSegment& seg : layout.segments) {
            const std::vector<std::string> chars = Characters(seg.text);
            const int n = static_cast<int>(chars.size());
            // With segments "abc" and "de", caret 4 leaves 1 after the first, so it stands after
            // the "d". Caret 3 stays at the end of "abc", because equality counts as inside.
            if (left <= n) {
                at = &seg;
                prefixBytes = 0;
                for (int i = 0; i < left; ++i) prefixBytes += chars[static_cast<size_t>(i)].size();
                break;
            }
            left -= n;
        }
        // substr counts bytes, hence the sum of whole characters' lengths above. The width of that
        // prefix is the distance from the segment's start.
        x = at->x + static_cast<float>(Fonts::Measure(std::string_view(at->text).substr(0, prefixBytes), at->font));
        y = at->y;
        height = at->height;
    }
    RectTransform& r = mark->Rect();
    // The width is 8 percent of the font size but at least 2: size 50 gives 4, size 20 gives 2.
    const Vector2 size{std::max(2.f, fontSize * 0.08f), height};
    // This runs every frame during an edit, so the rect is written only when something moved.
    // Layout y grows downwards and the rect's upwards, hence the minus sign.
    if (!(r.SizeDelta() == size)) r.SetSizeDelta(size);
    if (!(r.AnchoredPosition() == Vector2{x, -y})) r.SetAnchoredPosition({x, -y});
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // Disabling the field ends a running edit, so onEndEdit is still sent and the caret mark is
    // removed.
    DeactivateInputField();
}

void InputField::Deserialize(const Properties& properties)
{
    Selectable::Deserialize(properties);
    properties.Read("textComponent", textComponent);
    properties.Read("placeholder", placeholder);
    properties.Read("characterLimit", characterLimit);
    // The same rule as in SetCharacterLimit, with 0 standing for no limit.
    if (characterLimit < 0) characterLimit = 0;
    std::string type;
    if (properties.Read("contentType", type)) {
        if (type == "Standard")
            contentType = ContentType::Standard;
        else if (type == "EmailAddress")
            contentType = ContentType::EmailAddress;
        else if (type == "Password")
            contentType = ContentType::Password;
        else if (type == "IntegerNumber")
            contentType = ContentType::IntegerNumber;
        else
            Log::Warning(properties.Where() + ": unknown content type \"" + type + "\"");
    }
    // Stored as it is. Awake filters it by the type and limit read above.
    properties.Read("text", text);
}

}  // namespace engine
