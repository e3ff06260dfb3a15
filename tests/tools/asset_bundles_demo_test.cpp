// The stand-alone scene that shows a picture from a bundle in cloud storage.
#include <fstream>

#include "platform/hosted/cloud_storage.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "services/cloud/asset_bundles_loader_controller.h"
#include "support/runtime_test.h"
#include "tools/developer/asset_bundles_demo_controller.h"

namespace Tidewater {
namespace {

// Works without the game: Store writes the files that the loader will read, Asset builds one
// record of a bundle, and Open runs the scene and returns its picture.
class AssetBundlesDemo : public RuntimeTest {
protected:
    // Puts the manifest and the bundle "custom/testassets" into the simulated storage, as files beside each other.
    static void Store(const std::string& bundle) {
        const std::filesystem::path root = LocalCloudStorage::Root() / "AssetBundles/Android";
        std::filesystem::create_directories(root / "custom");
        std::ofstream(root / "Android") << R"({"AssetBundleManifest":{"custom/testassets":"h7"}})";
        // Binary mode keeps the bytes of the PNG unchanged. Both streams close at the end of their
        // statements, so the files are complete before a scene reads them.
        std::ofstream(root / "custom/testassets", std::ios::binary) << bundle;
    }
    // The size stands before the bytes because these may hold line breaks: "hello\n7\n" is written
    // with an 8.
    static std::string Asset(const std::string& name, const std::string& bytes) {
        return name + "\n" + std::to_string(bytes.size()) + "\n" + bytes;
    }

    SpriteRenderer& Open() {
        Node& scene = InstantiateText(R"({"components": {"AssetBundlesDemoController": {"target": "Picture"}},
                                          "children": [{"name": "Picture", "components": {"SpriteRenderer": {}}}]})");
        // Gives the scene time to load the bundle or to give up.
        RunSeconds(2);
        return scene.Require<SpriteRenderer>("Picture");
    }
};

TEST_F(AssetBundlesDemo, ShowsThePictureOfTheBundleAndNamesEveryAsset) {
    // The readme's text itself looks like the start of a record, so a reader that ignored the
    // sizes would lose its place before the picture.
    Store(Asset("readme", "hello\n7\n") + Asset("tutorial_character", Bitmap(3, 2, {200, 40, 40, 255}).EncodePng()));
    const SpriteRenderer& picture = Open();
    EXPECT_EQ(picture.GetSprite().Size(), Vec2(3, 2));
    ExpectError("AssetBundlesDemoController -> readme");
    ExpectError("AssetBundlesDemoController -> tutorial_character");
}

TEST_F(AssetBundlesDemo, AMissingOrCutBundleIsReportedAndShowsNothing) {
    // The missing bundle has to come first, since a stored file stays for the next pass. The
    // second one promises 900 bytes and holds 5.
    for (const std::string& bundle : {std::string(), std::string("tutorial_character\n900\nshort")}) {
        if (!bundle.empty()) Store(bundle);
        const SpriteRenderer& picture = Open();
        EXPECT_FALSE(picture.GetSprite());
        ExpectError("Bundle is null");
    }
}

}  // namespace
}  // namespace Tidewater
