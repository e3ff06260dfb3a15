// tidewater-picture: draws a folder of art or a template to a PNG.
#include <cstdio>
#include <iostream>
#include <map>

#include "picture/pictures.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"

#include <unistd.h>

namespace Tidewater {
namespace {

using namespace Platform;

// The defaults shown here are written by hand and repeat those in Options, so a change to one
// needs the other. The background has no single default: it is "sea" for a template and
// "cellLight" for art.
constexpr const char* kUsage = R"(Usage: tidewater-picture NAME OUT.png [options]
NAME is a template ("Widgets/PopupFrame"), or else the start of the names of some art ("Icons/").

  --background COLOUR   a theme colour or #rrggbb
For art:
  --cell 160            pixels for each picture
  --columns 10
For a template:
  --size 540x960
  --seconds 0.5         how long it runs first
  --show A,B  --hide C  nodes to switch on and off
  --camera X,Y,SIZE     where to look at the world from, and half the height seen; "fit" frames all of it
)";

class Options final {
public:
    Options(int count, char** arguments) {
        // Options come in pairs from index 3, after the program, the name and the output file. A
        // name that is not in the table stops the run, and so does a last name without a value:
        // with four arguments, i is 3 and i + 1 equals the count.
        for (int i = 3; i < count; i += 2) {
            const auto option = _values.find(arguments[i]);
            if (option == _values.end() || i + 1 == count)
                throw std::runtime_error(Format("Bad option {0}", arguments[i]));
            option->second = arguments[i + 1];
        }
    }

    const std::string& Text(const std::string& name) const { return _values.at(name); }

    // Parts that are not numbers are left out, and the count then gives them away: "540xabc"
    // yields one number where --size needs two, and throws.
    std::vector<float> Numbers(const std::string& name, size_t count, char separator = ',') const {
        std::vector<float> numbers;
        for (const std::string& part : Split(Text(name), separator)) {
            if (const auto number = ParseFloat(part)) numbers.push_back(*number);
        }
        if (numbers.size() != count) throw std::runtime_error("Bad value for " + name);
        return numbers;
    }

    // Drops the fraction and never goes below 1, so 2.9 gives 2 and 0 gives 1.
    int Count(const std::string& name) const { return std::max(1, static_cast<int>(Numbers(name, 1)[0])); }

private:
    std::map<std::string, std::string> _values{{"--background", ""},  {"--cell", "160"},    {"--columns", "10"},
                                               {"--size", "540x960"}, {"--seconds", "0.5"}, {"--show", ""},
                                               {"--hide", ""},        {"--camera", ""}};
};

Color Background(const Options& options, const std::string& usual) {
    return ThemeColor(options.Text("--background").empty() ? usual : options.Text("--background"));
}

Bitmap DrawTemplate(Runtime& runtime, const std::string& name, const Options& options) {
    Node& root = ShowTemplate(name);
    // Nodes are switched before the first frame runs, so the template starts in the chosen form.
    // Hiding comes second, so a node named in both lists ends up hidden.
    for (const auto& [option, active] : {std::pair{"--show", true}, {"--hide", false}}) {
        for (const std::string& path : Split(options.Text(option), ',')) {
            if (!path.empty()) root.Require(path).SetActive(active);
        }
    }
    const double seconds = options.Numbers("--seconds", 1)[0];
    // Counting starts at 0 and includes the end, so --seconds 0 still runs one frame before the
    // capture.
    for (double time = 0; time <= seconds; time += Runtime::kFrameSeconds) runtime.RunFrame();

    const std::string& view = options.Text("--camera");
    if (view == "fit") return DrawWholeWorld(Runtime::Options().screenSize, Background(options, "sea"));
    // A camera is added when a view is asked for or the template brought none. Without a view it
    // keeps its own position and size.
    if (!view.empty() || !Camera::Main()) {
        auto& camera = Node::Create("Camera").AddComponent<Camera>();
        camera.SetBackground(Background(options, "sea"));
        if (!view.empty()) {
            const std::vector<float> numbers = options.Numbers("--camera", 3);
            camera.GetNode().SetPosition(Vec2(numbers[0], numbers[1]));
            camera.SetSize(numbers[2]);
        }
    }
    return Renderer::Capture();
}

void Run(const std::string& name, const std::string& file, const Options& options,
         const std::filesystem::path& profile) {
    const std::vector<float> size = options.Numbers("--size", 2, 'x');
    // The size is cut to whole pixels and kept to at least 1 by 1. The runtime has to exist before
    // templates or art can be looked up and drawn.
    Runtime runtime({.profile = profile, .screenSize = glm::max(Vec2i(size[0], size[1]), 1), .logToTerminal = true});
    // A template with exactly this name wins; otherwise the name is taken as the start of art
    // names.
    const Bitmap picture = TemplateExists(name)
                               ? DrawTemplate(runtime, name, options)
                               : DrawContactSheet(name, options.Count("--cell"), options.Count("--columns"),
                                                  Background(options, "cellLight"));
    picture.SavePng(file);
    std::cout << Format("{0}: {1}x{2}, {3} draw calls\n", file, picture.width, picture.height, Renderer::DrawCalls());
}

}  // namespace
}  // namespace Tidewater

int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr << Tidewater::kUsage;
        return 2;
    }
    std::string profile = std::filesystem::temp_directory_path() / "tidewater-picture-XXXXXX";
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // writable buffer. Each run thus has a new, empty profile directory.
    if (!mkdtemp(profile.data())) {
        std::perror("tidewater-picture");
        return 1;
    }
    int status = 0;
    try {
        // The options are parsed inside the try, so a bad one is reported like a failed drawing,
        // with status 1. Too few arguments give 2.
        Tidewater::Run(arguments[1], arguments[2], {count, arguments}, profile);
    } catch (const std::exception& error) {
        std::cerr << "tidewater-picture: " << error.what() << '\n';
        status = 1;
    }
    // The runtime is local to Run and already destroyed here, after a success or a caught error,
    // so the directory is removed only once it is no longer in use.
    std::filesystem::remove_all(profile);
    return status;
}
