/*
 * Fetches one asset bundle in two stages that share a request record. First the addresses of the
 * manifest and the bundle are looked up side by side; once both are known, the manifest is
 * downloaded, the bundle's hash is read from it, and the bundle itself follows. Every failure and
 * the final success go through End, which lets the first outcome through and ignores later ones.
 */
#include "services/cloud/asset_bundles_loader_controller.h"

#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"

namespace Tidewater {

std::string AssetBundlesLoaderController::PlatformRoot() {
    // For a platform named Android this gives AssetBundles/Android. The manifest is then
    // AssetBundles/Android/Android, and a bundle "beach" under the path "levels" is
    // AssetBundles/Android/levels/beach.
    return std::string(kBundlesRoot) + Device::PlatformName();
}

void AssetBundlesLoaderController::DownloadAssetBundle(const std::string& path, const std::string& bundleName,
                                                       Fn<void(const AssetBundle*)> callback) {
    // The callbacks below hold this record jointly, which keeps it alive until the last of them is
    // gone.
    const auto request = std::make_shared<Request>(Request{path, bundleName, std::move(callback)});
    // Without a preceding Init the callback gets null at once, before this method returns.
    if (!_storage) return End(request, nullptr);
    _storage->CallOnInit(Bind([this, request] {
        const std::string root = PlatformRoot();
        _storage->GetDownloadURL(root + "/" + Device::PlatformName(),
                                 Bind([this, request](const std::optional<std::string>& url) {
                                     if (!url) return End(request, nullptr);
                                     request->manifestUrl = url;
                                     OnAddress(request);
                                 }));
        _storage->GetDownloadURL(root + "/" + request->path + "/" + request->bundleName,
                                 Bind([this, request](const std::optional<std::string>& url) {
                                     if (!url) return End(request, nullptr);
                                     request->bundleUrl = url;
                                     OnAddress(request);
                                 }));
    }));
}

void AssetBundlesLoaderController::OnAddress(const RequestPtr& request) {
    // Runs after each address that is found. The first leaves the other one unset and does
    // nothing; the second starts the download, in whichever order they come.
    if (!request->isEnded && request->manifestUrl && request->bundleUrl) Download(request);
}

void AssetBundlesLoaderController::Download(const RequestPtr& request) {
    const std::string root = PlatformRoot();
    // Files are fetched by storage path; the addresses found earlier serve as proof that both
    // files exist and as text for the warnings. The limit of 64 << 20, or 67,108,864 bytes, holds
    // for the manifest and the bundle separately.
    _storage->DownloadFile(
        root + "/" + Device::PlatformName(), Bind([this, request, root](const std::optional<Bytes>& manifestBytes) {
            if (!manifestBytes) {
                DebugLogUtil.LogWarning("The manifest bundle could not be downloaded from " + *request->manifestUrl);
                return End(request, nullptr);
            }
            const std::string key = request->path + "/" + request->bundleName;
            std::string hash;
            try {
                const Json manifest = Json::Parse(std::string(manifestBytes->begin(), manifestBytes->end()));
                const Json* entries = manifest.Find("AssetBundleManifest");
                if (!entries) return End(request, nullptr);
                // A bundle that the manifest does not list is still downloaded, with an empty
                // hash, whereas a manifest without its main member ends the request.
                if (const Json* found = entries->Find(key)) hash = found->AsString();
            } catch (const JsonError& error) {
                DebugLogUtil.LogWarning(Format("The manifest bundle cannot be read: {0}", error.what()));
                return End(request, nullptr);
            }
            DebugLogUtil.Log(Format("BundleHash for {0} -> {1}", request->bundleName, hash));
            _storage->DownloadFile(
                root + "/" + key, Bind([this, request, hash](const std::optional<Bytes>& bytes) {
                    if (!bytes) {
                        DebugLogUtil.LogWarning("The bundle could not be downloaded from " + *request->bundleUrl);
                        return End(request, nullptr);
                    }
                    const AssetBundle bundle{request->bundleName, hash, *bytes};
                    End(request, &bundle);
                }),
                kMaxBundleBytes);
        }),
        kMaxBundleBytes);
}

void AssetBundlesLoaderController::End(const RequestPtr& request, const AssetBundle* bundle) {
    // Two failed lookups both arrive here, and the flag keeps the callback from running twice. It
    // is set before the call, so it already holds while the callback runs.
    if (std::exchange(request->isEnded, true)) return;
    request->callback(bundle);
}

}  // namespace Tidewater
