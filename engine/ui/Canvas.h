#pragma once
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/render/Camera.h"

#include <vector>

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Root of a drawn UI tree. A root canvas's rect covers the screen (divided by the scale factor).
// Camera-mode canvases are drawn first by sort order, then overlay canvases by sort order.
class Canvas : public Behaviour {
public:
    using RequiredComponents = Requires<RectTransform>;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    // Whether `nested`, met while walking `canvas`'s tree, is drawn on its own rather than as part of it.
    static bool SortsApart(const Canvas* nested, const Canvas* canvas);
    Canvas* RootCanvas() const;

    // Enabled canvases on active objects, in no particular order.
    static const std::vector<Canvas*>& Active();
    // Canvases that are drawn on their own (roots, and nested ones that override sorting), in draw order.
    static std::vector<Canvas*> InDrawOrder();
    // Graphics that would be drawn this frame, first drawn first (the event system walks it backwards).
    static std::vector<Graphic*> GraphicsInDrawOrder();

    // Places a root canvas's rect over the screen for its mode and scale factor; leaves it untouched
    // (and so marks nothing changed) when it is already in place.
    void FitToScreen();

    // The camera that the root canvas is seen through; null when it is drawn straight in screen pixels
    // (overlay, or a camera-mode canvas without a camera).
    Camera* ViewCamera() const;
    // World units of this canvas's tree to screen pixels (origin bottom-left), and a screen point back
    // to the world on the canvas's plane. Rendering and hit-testing both go through these.
    glm::mat4 WorldToScreenMatrix() const;
    glm::vec3 ScreenToWorldPoint(const glm::vec2& screen) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode { RenderMode::ScreenSpaceOverlay };
    int _sortingOrder { 0 };
    bool _overrideSorting { false };
    float _planeDistance { 100.0f };
    Handle<Camera> _worldCamera;
    float _scaleFactor { 1.0f };
};

// Fades and gates a subtree: alpha multiplies down the tree; interactable and blocksRaycasts
// hold for the whole subtree unless a lower group ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The product of the enabled groups' alphas from `go` up.
    static float EffectiveAlpha(const GameObject* go);
    static bool EffectiveInteractable(const GameObject* go);
    static bool EffectiveBlocksRaycasts(const GameObject* go);

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _alpha { 1.0f };
    bool _interactable { true };
    bool _blocksRaycasts { true };
    bool _ignoreParentGroups { false };
};

} // namespace engine
