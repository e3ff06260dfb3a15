// Downloads a bundle of assets from cloud storage. The bundles of a platform lie under AssetBundles/<platform>, with
// a manifest bundle named after the platform that gives each bundle's hash: a JSON object whose member
// "AssetBundleManifest" maps "<path>/<bundle name>" to the hash.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "services/cloud/firebase_storage_manager.h"

namespace Tidewater {

struct AssetBundle {
    std::string name;
    // The hash that the manifest gave, which versions the bundle.
    std::string hash;
    Bytes bytes;
};

class AssetBundlesLoaderController final : public Component {
public:
    static constexpr std::string_view kBundlesRoot = "AssetBundles/";
    static constexpr int64_t kMaxBundleBytes = int64_t{64} << 20;

    void Init(FirebaseStorageManager& storage) { _storage = &storage; }

    // Calls back once: with the bundle, or with none when anything on the way fails. The bundle is the callback's
    // only for the call.
    void DownloadAssetBundle(const std::string& path, const std::string& bundleName,
                             Fn<void(const AssetBundle*)> callback);

private:
    struct Request {
        std::string path;
        std::string bundleName;
        Fn<void(const AssetBundle*)> callback;
        std::optional<std::string> manifestUrl;
        std::optional<std::string> bundleUrl;
        bool isEnded = false;
    };
    using RequestPtr = std::shared_ptr<Request>;

    static std::string PlatformRoot();
    void OnAddress(const RequestPtr& request);
    void Download(const RequestPtr& request);
    void End(const RequestPtr& request, const AssetBundle* bundle);

    FirebaseStorageManager* _storage = nullptr;
    ConsoleOutDebugLogUtil DebugLogUtil{"AssetBundlesLoaderController"};
};

}  // namespace Tidewater
