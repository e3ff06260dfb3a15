/*
 * Sets up a cloud back end and storage of its own, fetches one bundle through a loader component
 * and draws the picture found in it. Awake finds the target and the loader, Start connects the
 * managers, and the download begins once the storage reports that it is ready. OnBundle then has
 * ReadAssets split the bundle into named assets and decodes the one whose name matches.
 */
#include "tools/developer/asset_bundles_demo_controller.h"

#include <optional>

#include "platform/hosted/cloud_app.h"
#include "platform/hosted/cloud_storage.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "services/cloud/asset_bundles_loader_controller.h"
#include "services/cloud/fire_base_manager.h"
#include "services/cloud/firebase_storage_manager.h"

namespace Tidewater {

REGISTER_COMPONENT(AssetBundlesDemoController);

AssetBundlesDemoController::AssetBundlesDemoController()
    : _testAssetBundlePath("custom"), _testAssetBundleFileName("testassets"), _testFileName("tutorial_character") {}

AssetBundlesDemoController::~AssetBundlesDemoController() = default;

void AssetBundlesDemoController::Load(const Json& properties) {
    ReadProperty(properties, "target", _targetPath);
}

void AssetBundlesDemoController::Awake() {
    // The target is optional: without one the bundle is still downloaded and its names logged.
    if (!_targetPath.empty()) _targetSpriteRenderer = &Require<SpriteRenderer>(_targetPath);
    // A loader already on the node is used before a new one is added.
    _assetBundlesLoaderController = GetNode().GetComponent<AssetBundlesLoaderController>();
    if (!_assetBundlesLoaderController)
        _assetBundlesLoaderController = &GetNode().AddComponent<AssetBundlesLoaderController>();
}

void AssetBundlesDemoController::Start() {
    _fireBaseManager = std::make_unique<FireBaseManager>(Runtime::Get<LocalCloudApp>());
    // The storage is built on the back end's manager, so that one has to exist first.
    _storageManager = std::make_unique<FirebaseStorageManager>(*_fireBaseManager, Runtime::Get<LocalCloudStorage>());
    _assetBundlesLoaderController->Init(*_storageManager);
    _storageManager->CallOnInit(Bind([this] {
        _assetBundlesLoaderController->DownloadAssetBundle(_testAssetBundlePath, _testAssetBundleFileName,
                                                           Bind(&AssetBundlesDemoController::OnBundle));
    }));
    // Comes last, so that the download is already waiting when the back end comes up.
    _fireBaseManager->Initialize();
}

// Walks the bundle with "at" on the start of each asset. For "a\n3\nxyz" the breaks are at 1 and
// 3, the bytes run from 4 to 6, and "at" becomes 7, the size, which ends the loop. An empty bundle
// gives an empty list, not a failure.
std::optional<std::vector<std::pair<std::string, std::string>>> AssetBundlesDemoController::ReadAssets(
    const AssetBundle& bundle) {
    // Only a view: the assets below are copied out of it, so the result doesn't depend on the
    // bundle's lifetime.
    const std::string_view bytes(reinterpret_cast<const char*>(bundle.bytes.data()), bundle.bytes.size());
    std::vector<std::pair<std::string, std::string>> assets;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t nameEnd = bytes.find('\n', at);
        if (nameEnd == std::string_view::npos) return std::nullopt;
        const size_t lengthEnd = bytes.find('\n', nameEnd + 1);
        if (lengthEnd == std::string_view::npos) return std::nullopt;
        const std::optional<int64_t> length = ParseInt64(bytes.substr(nameEnd + 1, lengthEnd - nameEnd - 1));
        // The length is compared with the bytes left, not added to a position, so a huge one can't
        // overflow. A negative one is refused before the cast would make it large. In the example
        // 7 - 3 - 1 leaves 3, so a length of 4 fails.
        if (!length || *length < 0 || static_cast<uint64_t>(*length) > bytes.size() - lengthEnd - 1) {
            return std::nullopt;
        }
        assets.emplace_back(std::string(bytes.substr(at, nameEnd - at)),
                            std::string(bytes.substr(lengthEnd + 1, static_cast<size_t>(*length))));
        at = lengthEnd + 1 + static_cast<size_t>(*length);
    }
    return assets;
}

void AssetBundlesDemoController::OnBundle(const AssetBundle* bundle) {
    // No bundle and one that can't be read end the same way, with nothing drawn.
    const auto assets = bundle ? ReadAssets(*bundle) : std::nullopt;
    if (!assets) return _debugLogUtil.LogError("Bundle is null");
    for (const auto& [name, bytes] : *assets) _debugLogUtil.LogError(name);
    for (const auto& [name, bytes] : *assets) {
        // The loop goes on after a match, so of two pictures with this name the later one stays.
        if (name != _testFileName) continue;
        // What is no picture shows nothing.
        if (Sprite sprite = Sprite::Decode(bytes, name); sprite && _targetSpriteRenderer) {
            _targetSpriteRenderer->SetSprite(std::move(sprite));
        }
    }
}

}  // namespace Tidewater
