#include "framework/MyLocalization.h"

#include "engine/JsonUtil.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/text/Unicode.h"

#include <limits>
#include <locale.h>
#include <nlohmann/json.hpp>
#include <wctype.h>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyLocalization, "MyClasses::MyLocalization");

namespace {

// Unicode case tables of the C.UTF-8 locale; without it only ASCII letters change case.
locale_t CaseLocale()
{
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

char32_t ToUpper(char32_t c)
{
    if (locale_t l = CaseLocale())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l));
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

char32_t ToLower(char32_t c)
{
    if (locale_t l = CaseLocale())
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l));
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Keeps the entries in step with their pictures: one that cannot be read matches no language.
MyLocalization::ELanguage _ReadLanguageEntry(const nlohmann::json& entry)
{
    constexpr auto MATCHES_NOTHING = static_cast<MyLocalization::ELanguage>(std::numeric_limits<int>::min());
    if (auto number = engine::JsonNumber<int>(entry); number && entry.is_number_integer() && MyLocalizationManager::IsDefined(*number))
        return static_cast<MyLocalization::ELanguage>(*number);
    if (entry.is_string())
        if (auto named = MyLocalizationManager::LanguageFromName(entry.get<std::string>()))
            return *named;
    engine::Log::Error("[MyLocalization] VisitFields(): " + entry.dump() + " in \"imageLanguages\" is not a language");
    return MATCHES_NOTHING;
}

} // namespace

std::string MyLocalization::ApplyFormat(const std::string& text, EFormat format)
{
    if (format == EFormat::None || text.empty())
        return text;
    std::u32string chars = engine::Unicode::Decode(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        bool upper = format == EFormat::Uppercase || (format == EFormat::Capitalization && i == 0);
        chars[i] = upper ? ToUpper(chars[i]) : ToLower(chars[i]);
    }
    return engine::Unicode::Encode(chars);
}

void MyLocalization::SetPrefix(std::string prefix)
{
    mPrefix = std::move(prefix);
    mIsHasFix = !mPrefix.empty() || !mSuffix.empty();
    Localize();
}

void MyLocalization::SetSuffix(std::string suffix)
{
    mSuffix = std::move(suffix);
    mIsHasFix = !mPrefix.empty() || !mSuffix.empty();
    Localize();
}

void MyLocalization::OnEnable()
{
    Initialize();
    Localize();
}

void MyLocalization::Start() { MyLocalizationManager::Instance()->Register(this); }

void MyLocalization::Initialize()
{
    if (mText)
        return;
    mText = GetComponent<engine::Text>();
    if (mText)
        mColor = mText->GetColor();
    mIsHasFix = !mPrefix.empty() || !mSuffix.empty();
}

void MyLocalization::_ShowPicture(ELanguage language)
{
    for (auto& picture : mImageObjects)
        if (engine::GameObject* go = picture.Get())
            go->SetActive(false);
    for (size_t i = 0; i < mImageLanguages.size(); ++i) {
        if (static_cast<int>(mImageLanguages[i]) + 1 != static_cast<int>(language))
            continue;
        if (i < mImageObjects.size())
            if (engine::GameObject* go = mImageObjects[i].Get())
                go->SetActive(true);
        std::string invisible = i < mImageInvisibleTexts.size() ? mImageInvisibleTexts[i] : "";
        if (engine::Text* text = mText.Get()) {
            text->SetText(invisible);
            if (!invisible.empty())
                text->SetColor({ mColor.r, mColor.g, mColor.b, 0.0f });
        }
        return;
    }
}

void MyLocalization::Localize()
{
    MyLocalizationManager* manager = MyLocalizationManager::Instance();
    _ShowPicture(manager->Language());
    if (mKey.empty())
        return;
    std::string shown = manager->LoadKey(mKey);
    if (mIsHasFix)
        shown = mPrefix + shown + mSuffix;
    engine::Text* text = mText.Get();
    if (!text)
        return;
    text->SetText(ApplyFormat(shown, mFormatText));
    text->SetColor(mColor);
}

void MyLocalization::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "key", mKey);
    engine::Field(v, "prefix", mPrefix);
    engine::Field(v, "suffix", mSuffix);
    engine::Field(v, "formatText", mFormatText);
    // Languages by name ("Afrikaans") or by number.
    nlohmann::json languages = nlohmann::json::array();
    for (ELanguage language : mImageLanguages)
        languages.push_back(static_cast<int>(language));
    engine::Field(v, "imageLanguages", languages);
    if (v.IsReading() && languages.is_array()) {
        mImageLanguages.clear();
        for (auto& entry : languages)
            mImageLanguages.push_back(_ReadLanguageEntry(entry));
    }
    engine::Field(v, "imageObjects", mImageObjects);
    engine::Field(v, "imageInvisibleTexts", mImageInvisibleTexts);
}

} // namespace MyClasses
