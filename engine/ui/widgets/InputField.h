#pragma once
// A one-line text entry. A press selects it (the event system then sends it the keyboard and the
// platform's text input); Return, a press elsewhere or deselection ends the edit; Escape puts the
// text back as it was when the edit began and ends it. onValueChanged follows every change,
// onEndEdit fires once per edit with the final text.
//
// Content types filter typed characters: standard takes anything printable on one line; e-mail
// takes ASCII letters, digits, the address specials, one '@' and no two dots in a row; integer takes
// digits and a leading minus; password takes what standard takes and shows one '*' per character.
// The character limit (0: none) counts characters, not bytes. Text set by code is filtered the
// same way. The label shows the text without markup, so typed tags stay literal.
// While focused a blinking caret (a child "Caret" of the label) shows where typing goes.
// Template properties: "text", "contentType" ("Standard", "EmailAddress", "Password",
// "IntegerNumber"), "characterLimit", "textComponent", "placeholder".
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class Graphic;
class SceneObject;
class Text;

enum class ContentType { Standard, EmailAddress, Password, IntegerNumber };

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public IKeyboardHandler {
public:
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType type);
    int CharacterLimit() const { return characterLimit; }
    // Cuts the text when it is longer.
    void SetCharacterLimit(int limit);

    void SetTextComponent(Text* label);
    void SetPlaceholder(Graphic* graphic);

    bool IsFocused() const { return focused; }
    // In characters from the start.
    int CaretPosition() const { return caret; }
    // Selects the field through the event system, or ends the edit.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(Key key, KeyModifiers modifiers) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Deserialize(const Properties& properties) override;

private:
    void Assign(std::string_view value, bool notify);
    // Inserts what the content type and limit allow at the caret; true when anything changed.
    bool Insert(std::string_view utf8);
    void Changed(bool notify);
    void UpdateLabel();
    void EndEdit();
    void PlaceCaret();
    void RemoveCaret();

    std::string text;
    std::string textAtFocus;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    bool focused = false;
    int caret = 0;
    Handle<SceneObject> caretObject;
    double blink = 0.0;
};

}  // namespace engine
