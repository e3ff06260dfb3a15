// A stand-alone scene for trying out bundles of assets from cloud storage: it downloads the bundle "testassets" under
// "custom" and shows its picture "tutorial_character". A bundle holds its assets one after another, each as a line
// with its name, a line with its length in bytes, and then those bytes.
#pragma once

#include "core/logger.h"
#include "platform/scene/component.h"

namespace Platform {
class SpriteRenderer;
}

namespace Tidewater {

class AssetBundlesLoaderController;
class FireBaseManager;
class FirebaseStorageManager;
struct AssetBundle;

class AssetBundlesDemoController final : public Component {
public:
    AssetBundlesDemoController();
    ~AssetBundlesDemoController() override;

    // Name and bytes of each asset, in order; nothing for a bundle that is cut short.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ReadAssets(const AssetBundle& bundle);

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void Start() override;
    void OnBundle(const AssetBundle* bundle);

    std::unique_ptr<FireBaseManager> _fireBaseManager;
    std::unique_ptr<FirebaseStorageManager> _storageManager;
    AssetBundlesLoaderController* _assetBundlesLoaderController = nullptr;
    SpriteRenderer* _targetSpriteRenderer = nullptr;
    std::string _targetPath;
    std::string _testAssetBundlePath;
    std::string _testAssetBundleFileName;
    std::string _testFileName;
    ConsoleOutDebugLogUtil _debugLogUtil{"AssetBundlesDemoController"};
};

}  // namespace Tidewater
