/*
 * Prepares a small, fixed game world for tests of the data and profile managers. SetUp() starts
 * the cloud side first, then fills the asset registry, and only then discards the old singletons,
 * so that the next Instance() call reads the new tables. Derived fixtures change the remote answer
 * by overriding CloudScript(), and tests swap tables through Assets and Text().
 */
#pragma once
#include "engine/GameObject.h"
#include "game/AssetManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "platform/ScriptedGameServicesClient.h"
#include "services/CloudFixture.h"
#include "services/GameServicesManager.h"

#include <algorithm>
#include <memory>
#include <string>

// A scene with an AssetManager holding small tables, analytics ready, and a scripted game-services client;
// the data and profile singletons are made fresh for each test.
class GameDataTest : public CloudTest {
protected:
    // Expected values in the tests depend on these rows, such as a price of 20 at level 2. The
    // quantity is not always a plain number: the rows of id 22 have x0, x1 and x2.
    static constexpr const char* ITEMS = "Id,Level,NameKey,DescriptionKey,Buy,Quantity,SurvivalMaxUse,ChallengeMaxUse,Price\n"
                                         "41,0,N,D,B,0,0,0,0\n41,1,N,D,B,1,0,0,10\n41,2,N,D,B,2,0,0,20\n41,3,N,D,B,3,0,0,30\n"
                                         "21,0,N,D,B,0,0,0,0\n21,1,N,D,B,1,1,1,10\n21,2,N,D,B,2,2,1,20\n21,3,N,D,B,3,3,2,30\n21,4,N,D,B,4,4,2,40\n"
                                         "31,0,N,D,B,0,0,0,0\n31,1,N,D,B,1,1,1,10\n31,2,N,D,B,2,2,1,20\n31,3,N,D,B,3,3,2,30\n"
                                         "22,0,N,D,B,x0,0,0,0\n22,1,N,D,B,x1,0,0,0\n22,2,N,D,B,x2,0,0,0\n";
    // Ends with a line break so that rows can be appended directly. The row
    // 1,Left,4,2,0,0,0,0,2,60,0,, means four columns, two rows, two types, 60 seconds, and an
    // empty shape and block.
    static constexpr const char* CHALLENGE_HEADER = "Level,Rule,NumCol,NumRow,NumRocket,NumTime,NumPairLock1,NumLock2,NumType,Second,Treasure,Shape,Block\n";

    void SetUp() override
    {
        CloudTest::SetUp();
        Start(CloudScript());
        Assets = engine::GameObject::Create("Assets")->AddComponent<Tandeo::AssetManager>();
        Assets->Item = Text(ITEMS);
        Assets->ChallengePhone = Text(std::string(CHALLENGE_HEADER) + "1,Left,4,2,0,0,0,0,2,60,0,,\n");
        Assets->ChallengeTablet = Text(std::string(CHALLENGE_HEADER) + "1,Up,4,2,0,0,0,0,2,60,0,,\n2,Down,4,2,0,0,0,0,2,60,1,,\n");
        Tandeo::DataManager::Instance().DestroyInstance();
        Tandeo::ProfileManager::Instance().DestroyInstance();
        auto client = std::make_unique<platform::ScriptedGameServicesClient>();
        // The raw pointer is taken before the move, since ownership passes to SetCurrent() and
        // client is null afterwards.
        Services = client.get();
        platform::GameServicesClient::SetCurrent(std::move(client));
    }

    void TearDown() override
    {
        // Services points into the client released here, so it is cleared with it, before the base
        // class tears down the rest.
        platform::GameServicesClient::SetCurrent(nullptr);
        Services = nullptr;
        CloudTest::TearDown();
    }

    // What the remote configuration answers; a start without network unless a test says otherwise.
    virtual Remote::Script CloudScript() const { return Offline(); }

    static std::shared_ptr<engine::TextAsset> Text(std::string text)
    {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->Text = std::move(text);
        return asset;
    }

    // Looked up on each call, so it stays valid after a test destroys the instance.
    Tandeo::ProfileManager& Profile() { return Tandeo::ProfileManager::Instance(); }

    // The last value analytics received for the user property.
    std::string Property(const std::string& name) const
    {
        const auto properties = Analytics->Properties();
        // Searched from the end, because a property may have been sent several times and the
        // latest value counts. The text <unset> keeps a property that was never sent apart from
        // one sent with an empty value.
        auto it = std::find_if(properties.rbegin(), properties.rend(), [&](const auto& p) { return p.first == name; });
        return it == properties.rend() ? std::string("<unset>") : it->second;
    }

    Tandeo::AssetManager* Assets { nullptr };
    platform::ScriptedGameServicesClient* Services { nullptr };
};
