/*
 * Keeps a path or a sprite in a shared Source and loads at the first Get, so one load serves all
 * copies.
 */
#include "game/LazySprite.h"

#include "engine/Log.h"
#include "game/AssetManager.h"

namespace Tandeo {

LazySprite::LazySprite(std::shared_ptr<engine::Sprite> sprite)
    : _source(std::make_shared<Source>(Source { std::string(), std::move(sprite), true }))
{
}

LazySprite LazySprite::FromPath(std::string path)
{
    LazySprite lazy;
    lazy._source = std::make_shared<Source>(Source { std::move(path), nullptr, false });
    return lazy;
}

const std::shared_ptr<engine::Sprite>& LazySprite::Get() const
{
    static const std::shared_ptr<engine::Sprite> NONE;
    if (!_source)
        return NONE;
    if (!_source->IsLoaded) {
        // Set before the load, so a path that fails is not tried and logged again on each read.
        _source->IsLoaded = true;
        _source->Sprite = AssetManager::LoadSprite(_source->Path);
        if (!_source->Sprite)
            engine::Log::Error("[AssetManager] LoadSprite(): Could not find file \"" + _source->Path + "\"");
    }
    return _source->Sprite;
}

std::string LazySprite::Path() const
{
    if (!_source)
        return std::string();
    // A sprite handed in directly has an empty path here, so its own is asked for.
    if (!_source->Path.empty() || !_source->Sprite)
        return _source->Path;
    return _source->Sprite->Path();
}

} // namespace Tandeo
