#include "engine/SdlHandles.h"
#include "engine/render/FrameBlend.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {
// Every (alpha, source value, frame value) triple meets every channel, each channel through a
// different byte swap so that no two see the same pairs at once, and every (alpha, frame alpha) pair
// meets the alpha. Rows are a little wider than a power of two so that each ends in a short run.
constexpr int WIDTH = 4099;
constexpr int HEIGHT = (1 << 24) / WIDTH + 1;
constexpr uint32_t CASES = 1u << 24;

// Case i at pixel i; alpha changes fastest (runs mix clear, opaque and blended pixels) or slowest
// (whole runs of one alpha).
void FillEveryCase(SDL_Surface* source, SDL_Surface* frame, bool alphaFastest)
{
    auto* s = static_cast<uint8_t*>(source->pixels);
    auto* d = static_cast<uint32_t*>(frame->pixels);
    for (uint32_t i = 0; i < uint32_t(WIDTH) * HEIGHT; ++i) {
        const uint32_t c = i % CASES;
        const uint32_t a = alphaFastest ? c & 0xff : c >> 16, v = (c >> 8) & 0xff, u = alphaFastest ? c >> 16 : c & 0xff;
        s[i * 4 + 0] = static_cast<uint8_t>(v);
        s[i * 4 + 1] = static_cast<uint8_t>(v ^ 0x5a);
        s[i * 4 + 2] = static_cast<uint8_t>(v ^ 0xc3);
        s[i * 4 + 3] = static_cast<uint8_t>(a);
        d[i] = ((u ^ 0x3c) << 24) | (u << 16) | ((u ^ 0xa5) << 8) | (u ^ 0x17);
    }
}
} // namespace

TEST(FrameBlendTest, MatchesTheSoftwareRenderersBlendedCopyForEveryValue)
{
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32));
    SurfacePtr bySdl(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr byUs(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(source && bySdl && byUs);
    ASSERT_TRUE(source->pitch == WIDTH * 4 && byUs->pitch == WIDTH * 4 && bySdl->pitch == WIDTH * 4);
    ASSERT_TRUE(FrameBlend::Fits(source.get(), byUs.get()));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
    ASSERT_NE(renderer, nullptr);
    for (bool alphaFastest : { true, false }) {
        FillEveryCase(source.get(), bySdl.get(), alphaFastest);
        std::memcpy(byUs->pixels, bySdl->pixels, size_t(WIDTH) * HEIGHT * 4);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        FrameBlend::Blend(source.get(), { 0, 0, WIDTH, HEIGHT }, byUs.get(), { 0, 0 });

        const auto* want = static_cast<const uint32_t*>(bySdl->pixels);
        const auto* got = static_cast<const uint32_t*>(byUs->pixels);
        size_t wrong = 0;
        for (uint32_t i = 0; i < uint32_t(WIDTH) * HEIGHT; ++i)
            if (want[i] != got[i] && ++wrong <= 5)
                ADD_FAILURE() << "case " << i % CASES << (alphaFastest ? " (alpha fastest)" : " (alpha slowest)") << ": " << std::hex << got[i]
                              << " where the renderer gives " << want[i];
        EXPECT_EQ(wrong, 0u);
    }
    SDL_DestroyRenderer(renderer);
}
