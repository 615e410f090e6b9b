#include "framework/MyImageDownloader.h"

#include "engine/Registry.h"
#include "engine/render/ImageDecoder.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MyWebRequest.h"


namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyImageDownloader, "MyClasses::MyImageDownloader");

namespace {

// A picture that does not decode is an ordinary failure for the caller, not worth a log line.
std::shared_ptr<engine::Texture> Decode(const std::string& bytes)
{
    std::string ignored;
    return engine::ImageDecoder::Decode(bytes, ignored);
}

void Notify(const MyImageDownloader::OnUrl& callback, const std::string& url)
{
    if (callback)
        callback(url);
}

} // namespace

MyImageDownloader* MyImageDownloader::Instance() { return detail::FindOrCreateComponent<MyImageDownloader>(mInstance, mSingletonLock, false); }

void MyImageDownloader::Clear()
{
    mDictionarySprite.clear();
    mDictionaryTexture2D.clear();
}

void MyImageDownloader::_StartDownload(const std::string& url, float delayDownload, OnDownloaded onDone)
{
    Routines().Start(_DoDownload(url, delayDownload, std::move(onDone)));
}

engine::Routine MyImageDownloader::_DoDownload(std::string url, float delayDownload, OnDownloaded onDone)
{
    if (delayDownload > 0)
        co_await engine::WaitSeconds { delayDownload };
    auto request = MyWebRequest::Get(url, { MAX_IMAGE_BYTES });
    co_await request;
    onDone(request->Body ? Decode(*request->Body) : nullptr);
}

std::shared_ptr<engine::Sprite> MyImageDownloader::_StoreSprite(const std::string& url, std::shared_ptr<engine::Texture> texture)
{
    auto sprite = engine::Sprite::WholeTexture(std::move(texture));
    sprite->Pivot = glm::vec2(0, 0);
    mDictionarySprite[url] = sprite;
    return sprite;
}

void MyImageDownloader::LoadSprite(const std::string& url, float delayDownload, OnSprite onLoadSuccess, OnUrl onLoadError)
{
    if (url.empty())
        return Notify(onLoadError, url);
    if (auto cached = mDictionarySprite.find(url); cached != mDictionarySprite.end()) {
        if (onLoadSuccess)
            onLoadSuccess(url, cached->second);
        return;
    }
    _StartDownload(url, delayDownload, [this, url, onLoadSuccess, onLoadError](std::shared_ptr<engine::Texture> texture) {
        if (!texture)
            return Notify(onLoadError, url);
        auto sprite = _StoreSprite(url, std::move(texture));
        if (onLoadSuccess)
            onLoadSuccess(url, sprite);
    });
}

void MyImageDownloader::LoadTexture2D(const std::string& url, float delayDownload, OnTexture onLoadSuccess, OnUrl onLoadError)
{
    if (url.empty())
        return Notify(onLoadError, url);
    if (auto cached = mDictionaryTexture2D.find(url); cached != mDictionaryTexture2D.end()) {
        if (onLoadSuccess)
            onLoadSuccess(url, cached->second);
        return;
    }
    _StartDownload(url, delayDownload, [this, url, onLoadSuccess, onLoadError](std::shared_ptr<engine::Texture> texture) {
        if (!texture)
            return Notify(onLoadError, url);
        mDictionaryTexture2D[url] = texture;
        if (onLoadSuccess)
            onLoadSuccess(url, texture);
    });
}

// Shared by the picture loads: a cached result is shown at once; otherwise the target is hidden while
// it has nothing to show and gets the picture when the download ends, if it still exists.
template<class Target, class Value>
void MyImageDownloader::_LoadInto(Target* target, const std::string& url, float delayDownload, OnUrl onLoadSuccess, OnUrl onLoadError,
    std::map<std::string, std::shared_ptr<Value>>& cache, bool hasPicture, void (Target::*show)(std::shared_ptr<Value>),
    std::shared_ptr<Value> (MyImageDownloader::*store)(const std::string&, std::shared_ptr<engine::Texture>))
{
    if (!target || !target->IsAlive() || url.empty())
        return Notify(onLoadError, url);
    if (auto cached = cache.find(url); cached != cache.end()) {
        (target->*show)(cached->second);
        target->SetEnabled(true);
        return Notify(onLoadSuccess, url);
    }
    if (!hasPicture)
        target->SetEnabled(false);
    engine::Handle<Target> handle = target;
    _StartDownload(url, delayDownload, [this, handle, url, onLoadSuccess, onLoadError, show, store](std::shared_ptr<engine::Texture> texture) {
        if (!texture)
            return Notify(onLoadError, url);
        auto value = (this->*store)(url, std::move(texture));
        if (Target* live = handle.Get()) {
            (live->*show)(value);
            live->SetEnabled(true);
        }
        Notify(onLoadSuccess, url);
    });
}

std::shared_ptr<engine::Texture> MyImageDownloader::_StoreTexture(const std::string& url, std::shared_ptr<engine::Texture> texture)
{
    mDictionaryTexture2D[url] = texture;
    return texture;
}

void MyImageDownloader::LoadImage(engine::Image* image, const std::string& url, float delayDownload, OnUrl onLoadSuccess, OnUrl onLoadError)
{
    _LoadInto(image, url, delayDownload, std::move(onLoadSuccess), std::move(onLoadError), mDictionarySprite, image && image->GetSprite(),
        &engine::Image::SetSprite, &MyImageDownloader::_StoreSprite);
}

void MyImageDownloader::LoadRawImage(engine::RawImage* rawImage, const std::string& url, float delayDownload, OnUrl onLoadSuccess, OnUrl onLoadError)
{
    _LoadInto(rawImage, url, delayDownload, std::move(onLoadSuccess), std::move(onLoadError), mDictionaryTexture2D, rawImage && rawImage->GetTexture(),
        &engine::RawImage::SetTexture, &MyImageDownloader::_StoreTexture);
}

} // namespace MyClasses
