#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace MyClasses {

// Fetches pictures by address ("https://...", "file:///...") and keeps each in memory by its
// address, so that a second request is answered inside the call. Sprites and textures are cached
// apart. Every failure reaches the caller only through its error callback. Main thread only; the
// download runs on a background job.
class MyImageDownloader : public engine::Behaviour {
public:
    using OnSprite = std::function<void(const std::string& url, std::shared_ptr<engine::Sprite>)>;
    using OnTexture = std::function<void(const std::string& url, std::shared_ptr<engine::Texture>)>;
    using OnUrl = std::function<void(const std::string& url)>;

    static constexpr size_t MAX_IMAGE_BYTES = 16u << 20;

    static MyImageDownloader* Instance();

    // Forgets every cached picture; those already handed out stay valid.
    void Clear();

    // A delay of 0 or less starts the download inside the call; otherwise after that much game time.
    void LoadSprite(const std::string& url, float delayDownload = 0, OnSprite onLoadSuccess = nullptr, OnUrl onLoadError = nullptr);
    void LoadTexture2D(const std::string& url, float delayDownload = 0, OnTexture onLoadSuccess = nullptr, OnUrl onLoadError = nullptr);
    // A target without a picture is hidden until its download succeeds; one that shows a picture
    // stays visible meanwhile.
    void LoadImage(engine::Image* image, const std::string& url, float delayDownload = 0, OnUrl onLoadSuccess = nullptr, OnUrl onLoadError = nullptr);
    void LoadRawImage(engine::RawImage* rawImage, const std::string& url, float delayDownload = 0, OnUrl onLoadSuccess = nullptr, OnUrl onLoadError = nullptr);

private:
    using OnDownloaded = std::function<void(std::shared_ptr<engine::Texture>)>;

    // Waits, fetches and decodes; hands over null after any failure. Runs on this component, so
    // it ends with it.
    void _StartDownload(const std::string& url, float delayDownload, OnDownloaded onDone);
    static engine::Routine _DoDownload(std::string url, float delayDownload, OnDownloaded onDone);
    std::shared_ptr<engine::Sprite> _StoreSprite(const std::string& url, std::shared_ptr<engine::Texture> texture);
    std::shared_ptr<engine::Texture> _StoreTexture(const std::string& url, std::shared_ptr<engine::Texture> texture);
    template<class Target, class Value>
    void _LoadInto(Target* target, const std::string& url, float delayDownload, OnUrl onLoadSuccess, OnUrl onLoadError,
        std::map<std::string, std::shared_ptr<Value>>& cache, bool hasPicture, void (Target::*show)(std::shared_ptr<Value>),
        std::shared_ptr<Value> (MyImageDownloader::*store)(const std::string&, std::shared_ptr<engine::Texture>));

    std::map<std::string, std::shared_ptr<engine::Sprite>> mDictionarySprite;
    std::map<std::string, std::shared_ptr<engine::Texture>> mDictionaryTexture2D;

    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<MyImageDownloader> mInstance;
};

} // namespace MyClasses
