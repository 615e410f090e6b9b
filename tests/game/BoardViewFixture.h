#pragma once
#include "BoardTestGrid.h"
#include "support/EngineTest.h"

#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Display.h"
#include "game/BoardView.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

// The board test scene on a headless display of the design size: a canvas, the board template and the
// asset registry naming the baked pictures.
class BoardViewTest : public EngineTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        ASSERT_NE(Display, nullptr);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Tests/BoardTest"));
        Board = engine::SceneManager::FindObjectOfType<Tandeo::BoardView>();
        ASSERT_NE(Board, nullptr);
    }

    void TearDown() override
    {
        // The scene, templates and animator states name only what exists; tests that expect a line clear it.
        for (const auto& line : Logs.Lines())
            for (const char* source : { "[Template]", "[Animator]", "[SceneManager]", "[AssetManager]", "[BoardView]", "[PieceView]" })
                if (line.Level != engine::LogLevel::Info && line.Text.rfind(source, 0) == 0)
                    ADD_FAILURE() << line.Text;
        EngineTest::TearDown();
        Display.reset();
    }

    void Load(const BoardTestGrid::Rows& topFirst, Tandeo::ELevelRule rule = Tandeo::ELevelRule::None)
    {
        Board->Load(1, rule, BoardTestGrid::IdsOf(topFirst), BoardTestGrid::BlocksOf(topFirst), [this](const engine::PointerEventData&) { ++Clicks; });
    }

    // Steps whole frames until `seconds` of game time have passed.
    void Run(double seconds) { Step(static_cast<int>(std::ceil(seconds / FRAME - 1e-6)), FRAME); }

    Tandeo::PieceView* ViewAt(int row, int col) const { return Board->_GetPieceView(row, col); }

    // On its own cell at full size.
    ::testing::AssertionResult IsSettled(const Tandeo::PieceView* view) const
    {
        glm::vec2 cell = Board->GetPosition(view->Row(), view->Col());
        glm::vec3 at = view->GetTransform()->LocalPosition();
        glm::vec3 scale = view->GetTransform()->LocalScale();
        if (std::abs(at.x - cell.x) > 0.51f || std::abs(at.y - cell.y) > 0.51f || std::abs(scale.x - 1) > 1e-3f)
            return ::testing::AssertionFailure() << view->ToString() << " at (" << at.x << ", " << at.y << ") scale " << scale.x << ", cell (" << cell.x
                                                 << ", " << cell.y << ")";
        return ::testing::AssertionSuccess();
    }

    // The board's pixels sit in the middle of the screenshot, big enough to tell the pictures apart.
    void ExpectCentredAndLarge(const std::filesystem::path& file) const;

    std::unique_ptr<engine::Display> Display;
    Tandeo::BoardView* Board { nullptr };
    int Clicks { 0 };
};
