#pragma once
#include "engine/Behaviour.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "framework/MyLocalizationManager.h"

#include <string>
#include <vector>

namespace MyClasses {

// Makes the text on its object show a key's localized text, with an optional prefix, suffix and
// letter case, and for chosen languages a picture instead. It relabels itself on every enable and
// whenever the manager refreshes after a change of language.
class MyLocalization : public engine::Behaviour {
public:
    using ELanguage = MyLocalizationManager::ELanguage;

    enum class EFormat {
        None = 0,
        Capitalization = 1, // first character upper case, the rest lower case
        Lowercase = 2,
        Uppercase = 3,
    };

    const std::string& Key() const { return mKey; }
    // Shown from the next Localize on.
    void SetKey(std::string key) { mKey = std::move(key); }
    const std::string& Prefix() const { return mPrefix; }
    void SetPrefix(std::string prefix);
    const std::string& Suffix() const { return mSuffix; }
    void SetSuffix(std::string suffix);
    EFormat FormatText() const { return mFormatText; }
    void SetFormatText(EFormat format) { mFormatText = format; }

    void Initialize();
    // Switches the pictures, then shows the key's text (when there is a key) in the colour the text
    // had when the label was first enabled.
    void Localize();

    // Letter case of UTF-8 text over the whole Unicode range.
    static std::string ApplyFormat(const std::string& text, EFormat format);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void _ShowPicture(ELanguage language);

    std::string mKey;
    std::string mPrefix;
    std::string mSuffix;
    EFormat mFormatText { EFormat::None };
    // Entry i shows mImageObjects[i] while the language numbered one above the entry is current
    // (an entry Afrikaans for Arabic), with mImageInvisibleTexts[i] kept transparent in the text.
    std::vector<ELanguage> mImageLanguages;
    std::vector<engine::Handle<engine::GameObject>> mImageObjects;
    std::vector<std::string> mImageInvisibleTexts;

    engine::Handle<engine::Text> mText;
    engine::Color mColor { 1.0f };
    bool mIsHasFix { false };
};

} // namespace MyClasses
