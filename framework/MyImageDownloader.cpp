#include "framework/MyImageDownloader.h"

#include "engine/Registry.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MyWebRequest.h"

#include <SDL.h>
#include <SDL_image.h>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyImageDownloader, "MyClasses::MyImageDownloader");

namespace {

std::shared_ptr<engine::Texture> Decode(const std::string& bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    return surface ? engine::Texture::FromSurface(surface) : nullptr;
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
    auto request = MyWebRequest::Get(url, MAX_IMAGE_BYTES);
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

void MyImageDownloader::LoadImage(engine::Image* image, const std::string& url, float delayDownload, OnUrl onLoadSuccess, OnUrl onLoadError)
{
    if (!image || !image->IsAlive() || url.empty())
        return Notify(onLoadError, url);
    if (auto cached = mDictionarySprite.find(url); cached != mDictionarySprite.end()) {
        image->SetSprite(cached->second);
        image->SetEnabled(true);
        return Notify(onLoadSuccess, url);
    }
    if (!image->GetSprite())
        image->SetEnabled(false);
    engine::Handle<engine::Image> target = image;
    _StartDownload(url, delayDownload, [this, target, url, onLoadSuccess, onLoadError](std::shared_ptr<engine::Texture> texture) {
        if (!texture)
            return Notify(onLoadError, url);
        auto sprite = _StoreSprite(url, std::move(texture));
        if (engine::Image* live = target.Get()) {
            live->SetSprite(sprite);
            live->SetEnabled(true);
        }
        Notify(onLoadSuccess, url);
    });
}

void MyImageDownloader::LoadRawImage(engine::RawImage* rawImage, const std::string& url, float delayDownload, OnUrl onLoadSuccess, OnUrl onLoadError)
{
    if (!rawImage || !rawImage->IsAlive() || url.empty())
        return Notify(onLoadError, url);
    if (auto cached = mDictionaryTexture2D.find(url); cached != mDictionaryTexture2D.end()) {
        rawImage->SetTexture(cached->second);
        rawImage->SetEnabled(true);
        return Notify(onLoadSuccess, url);
    }
    if (!rawImage->GetTexture())
        rawImage->SetEnabled(false);
    engine::Handle<engine::RawImage> target = rawImage;
    _StartDownload(url, delayDownload, [this, target, url, onLoadSuccess, onLoadError](std::shared_ptr<engine::Texture> texture) {
        if (!texture)
            return Notify(onLoadError, url);
        mDictionaryTexture2D[url] = texture;
        if (engine::RawImage* live = target.Get()) {
            live->SetTexture(texture);
            live->SetEnabled(true);
        }
        Notify(onLoadSuccess, url);
    });
}

} // namespace MyClasses
