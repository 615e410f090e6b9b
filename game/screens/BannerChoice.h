#pragma once
#include "engine/GameObject.h"
#include "engine/Subscription.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// The banner the pause and result popups show while open: a network banner ad at the bottom, or the
// artwork of one of the maker's sibling games, picked by its remaining count of shows. Each popup holds
// one, bound to its own seven artworks (children of its root, shown at scale 1, hidden at 0).
//
// A popup calls Init once its root exists, HideArtworks then OnEnter at the end of its entry, and OnExit
// when it leaves. The pause popup hides the network banner later with HideNetworkBannerLater.
class BannerChoice {
public:
    enum class ESibling { Glimmora = 0, Pebblix = 1, Runzel = 2, Bomvik = 3, Vorlund = 4 };
    static constexpr size_t SIBLING_COUNT = 5;
    using Weights = std::array<int, SIBLING_COUNT>;

    // Names of the artworks under the popup's root, in the order of Artwork().
    static constexpr std::array<const char*, 7> ARTWORK_NAMES = { "InhouseAds_Glimmora", "InhouseAds_Glimmora_2", "InhouseAds_Pebblix",
        "InhouseAds_Runzel", "InhouseAds_Bomvik", "InhouseAds_Bomvik_2", "InhouseAds_Vorlund" };
    // No banner of either kind until the player has played more than this many levels in all.
    static constexpr int MIN_TOTAL_PLAYS = 4;
    // The chance in 100 that a qualifying cross-promotion is preferred to a network banner.
    static constexpr int INHOUSE_CHANCE = 30;
    static constexpr int CLICK_PENALTY = 30;
    static constexpr const char* HIDE_BANNER_KEY = "BannerChoice_HideNetworkBanner";

    struct Pick {
        ESibling Sibling;
        // 1, or 2 for the second artwork of a sibling that has one.
        int Variant;
        int Weight;
    };

    float INHOUSE_BANNER_SCALE_TIME { 0.15f };

    BannerChoice();
    ~BannerChoice();
    BannerChoice(const BannerChoice&) = delete;
    BannerChoice& operator=(const BannerChoice&) = delete;

    // Each sibling's weight: its stored count of shows left while its remote switch is on, else 0. A count
    // driven below zero by taps weighs 0, so that it cannot take shows away from the others.
    static Weights CurrentWeights();
    // The sibling whose cumulative weight first exceeds `draw` (0 <= draw < the sum); none below a sum of 1.
    static std::optional<Pick> PickSibling(const Weights& weights, int draw);
    static bool IsAnySiblingQualified();

    // Finds the artworks under the popup's root.
    void Init(engine::GameObject* root);
    void HideArtworks();
    // The result popup's exit.
    void ScaleOutArtworks();
    // Attaches the artworks' tap handlers and makes the choice. `isPopupOpen` tells whether the popup is
    // still entering, visible or updating, for banner results that arrive later.
    void OnEnter(std::function<bool()> isPopupOpen);
    void OnExit();

    // The cross-promotion pick: shows the picked artwork and counts the show; nothing below a sum of 1.
    void ShowInhouseBanner();
    // Hides the network banner after each of the delays (seconds of game time). The next choice of any
    // popup stops what is still pending, so it cannot hide that popup's banner.
    static void HideNetworkBannerLater(std::vector<float> delays);

    MyClasses::UI::MyGuiButton* Artwork(size_t index) const;

private:
    void _RequestNetworkBanner(size_t tier);
    void _OnClickInhouseAds(ESibling sibling);

    std::array<engine::Handle<MyClasses::UI::MyGuiButton>, ARTWORK_NAMES.size()> _artworks;
    std::function<bool()> _isPopupOpen;
    std::vector<engine::Subscription> _listeners;
    // Banner results can arrive after the popup, and with it this choice, is gone.
    std::shared_ptr<bool> _alive;
};

} // namespace Tandeo
