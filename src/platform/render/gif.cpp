/*
 * Writes bitmaps as a looping GIF and reads a GIF back into whole pictures, with giflib doing the
 * file format. Encode learns one palette of 255 colours from all the frames together, looks up the
 * closest entry for each pixel and sends the indices row by row to a byte vector. Decode lets
 * giflib read all the bytes, then paints each stored frame over a running canvas, since a frame
 * may cover only part of the picture or leave pixels transparent.
 */
#include "platform/render/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform::Gif {
namespace {

// A palette learnt from the pictures themselves. Each neuron is a colour; for every sampled pixel the neuron closest
// to it (handicapped by how often it has already won, so that none is left unused) moves towards it, and so do its
// neighbours along the row of neurons, less the farther they are. Both the pull and the reach of a win shrink as
// learning goes on, so that the palette first spreads over the pictures' colours and then settles on them.
class ColourNetwork {
public:
    // One palette entry stays free for the transparent colour.
    static constexpr int kSize = 255;

    ColourNetwork() {
        for (int i = 0; i < kSize; ++i) {
            // The neurons start as an even ramp of greys from black to almost white, each with an
            // equal share of the wins.
            const double grey = i * 256.0 / kSize;
            _neurons[i] = {grey, grey, grey};
            _frequency[i] = 1.0 / kSize;
            _bias[i] = 0;
        }
    }

    // Shows the network about one pixel in `sampling`, so 1 is the most thorough and 30 the
    // quickest. With 1,000,000 pixels and a sampling of 10 there are 100,000 samples, and the pull
    // and the reach shrink after each 1,000 of them. Nothing is learnt from frames without pixels,
    // and the palette stays grey.
    void Learn(const std::vector<const Bitmap*>& frames, int sampling, Pixel skipped) {
        size_t total = 0;
        for (const Bitmap* frame : frames) total += frame->pixels.size();
        if (total == 0) return;
        sampling = std::clamp(sampling, 1, 30);
        // Too few pixels to skip any.
        if (total < kMinimumPictureBytes) sampling = 1;
        const size_t samples = std::max<size_t>(1, total / static_cast<size_t>(sampling));
        const size_t perCycle = std::max<size_t>(1, samples / kCycles);
        // At a sampling of 10 this is 33, so each cycle takes 1/33 off the pull, and 100 cycles
        // bring it from 1 to about 0.05.
        const double alphaDecay = 30 + (sampling - 1) / 3.0;
        // A step that shares no factor with the count walks far apart through all the pixels before it repeats.
        size_t step = 1;
        for (const size_t prime : {499u, 491u, 487u, 503u}) {
            // A prime that does not divide the count shares no factor with it. 998 pixels are 2 *
            // 499, so 499 is refused and 491 taken.
            if (total % prime != 0) {
                step = prime;
                break;
            }
        }
        // The reach starts at 255 / 8, about 31.9, and loses a thirtieth each cycle. After some 82
        // cycles it is below 2, and from then on the winner moves alone.
        double alpha = 1.0, radius = kSize / 8.0;
        size_t position = 0;
        for (size_t sample = 1; sample <= samples; ++sample) {
            const Pixel& pixel = PixelAt(frames, position);
            position = (position + step) % total;
            // The transparent colour has an entry of its own, so learning it would waste a neuron.
            if (pixel.r == skipped.r && pixel.g == skipped.g && pixel.b == skipped.b) continue;
            const Colour colour{double(pixel.r), double(pixel.g), double(pixel.b)};
            const int winner = Contest(colour);
            Pull(winner, colour, alpha);
            const int reach = static_cast<int>(radius);
            if (reach > 1) PullNeighbours(winner, reach, colour, alpha);
            if (sample % perCycle == 0) {
                alpha -= alpha / alphaDecay;
                radius -= radius / kRadiusDecay;
            }
        }
    }

    std::array<Pixel, kSize> Palette() const {
        std::array<Pixel, kSize> palette{};
        for (int i = 0; i < kSize; ++i) {
            const auto channel = [](double value) {
                return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            };
            palette[i] = {channel(_neurons[i][0]), channel(_neurons[i][1]), channel(_neurons[i][2]), 255};
        }
        return palette;
    }

private:
    using Colour = std::array<double, 3>;

    static constexpr size_t kMinimumPictureBytes = 3 * 503;
    static constexpr size_t kCycles = 100;
    static constexpr double kRadiusDecay = 30;
    // How quickly a win's share fades, and how strongly a neuron that wins often is held back.
    static constexpr double kBeta = 1.0 / 1024, kGamma = 1024;

    // Treats the frames as one long row of pixels: with 100 pixels in each, position 250 is pixel
    // 50 of the third frame. The position has to be below the total.
    static const Pixel& PixelAt(const std::vector<const Bitmap*>& frames, size_t position) {
        for (const Bitmap* frame : frames) {
            if (position < frame->pixels.size()) return frame->pixels[position];
            position -= frame->pixels.size();
        }
        return frames.back()->pixels.back();
    }

    // Returns the neuron to be pulled, which is the closest after each distance is reduced by the
    // neuron's bias. The win is booked to the one that is truly closest, so a colour that crowds
    // around one neuron soon makes that neuron lose to others.
    int Contest(const Colour& colour) {
        double best = 1e30, bestBiased = 1e30;
        int bestBiasedIndex = 0;
        int bestIndex = 0;
        for (int i = 0; i < kSize; ++i) {
            const Colour& neuron = _neurons[i];
            const double distance =
                std::abs(neuron[0] - colour[0]) + std::abs(neuron[1] - colour[1]) + std::abs(neuron[2] - colour[2]);
            if (distance < best) {
                best = distance;
                bestIndex = i;
            }
            const double biased = distance - _bias[i];
            if (biased < bestBiased) {
                bestBiased = biased;
                bestBiasedIndex = i;
            }
            // Bias and frequency move in opposite directions, which keeps the bias at 1024 *
            // (1/255 - frequency). A neuron that is closest once in 255 samples stays near 0. One
            // that never is gains a head start of up to about 4, while a frequent winner falls far
            // below 0.
            const double share = _frequency[i] * kBeta;
            _frequency[i] -= share;
            _bias[i] += share * kGamma;
        }
        _frequency[bestIndex] += kBeta;
        _bias[bestIndex] -= kBeta * kGamma;
        return bestBiasedIndex;
    }

    void Pull(int index, const Colour& colour, double amount) {
        // An amount of 1 puts the neuron right on the colour; 0.5 takes it halfway there.
        for (int c = 0; c < 3; ++c) _neurons[index][c] -= amount * (_neurons[index][c] - colour[c]);
    }

    void PullNeighbours(int index, int reach, const Colour& colour, double alpha) {
        const double squared = double(reach) * reach;
        for (int k = 1; k < reach; ++k) {
            // Falls off with the square of the distance. For a reach of 4, the neighbours at 1, 2
            // and 3 get 15/16, 12/16 and 7/16 of the pull; at 4 nothing would be left, so the loop
            // stops short of it.
            const double amount = alpha * (squared - double(k) * k) / squared;
            if (index + k < kSize) Pull(index + k, colour, amount);
            if (index - k >= 0) Pull(index - k, colour, amount);
        }
    }

    std::array<Colour, kSize> _neurons{};
    std::array<double, kSize> _frequency{};
    std::array<double, kSize> _bias{};
};

// Finds a palette entry for a colour: the nearest, looked for outwards from the entries of about the same green, and
// remembered, since a recording repeats its colours frame after frame.
class PaletteIndex {
public:
    // Keeps a reference to the palette, which therefore has to outlive the index.
    PaletteIndex(const std::array<Pixel, ColourNetwork::kSize>& palette, Pixel transparent)
        : _palette(palette), _transparent(transparent) {
        for (int i = 0; i < ColourNetwork::kSize; ++i) _byGreen[i] = static_cast<uint8_t>(i);
        std::sort(_byGreen.begin(), _byGreen.end(),
                  [this](uint8_t a, uint8_t b) { return _palette[a].g < _palette[b].g; });
    }

    uint8_t Find(const Pixel& pixel) {
        if (pixel.r == _transparent.r && pixel.g == _transparent.g && pixel.b == _transparent.b) {
            // The entry just after the learnt ones, which Encode fills with the transparent
            // colour.
            return ColourNetwork::kSize;
        }
        const uint32_t key = (uint32_t{pixel.r} << 16) | (uint32_t{pixel.g} << 8) | pixel.b;
        // The top 16 bits of the product pick one of 65,536 slots. Two colours that share a slot
        // push each other out, which costs another search but never gives a wrong entry.
        Remembered& slot = _remembered[(key * 2654435761u) >> 16];
        // Stored as key + 1 so that 0 can mean an empty slot; otherwise black, whose key is 0,
        // would match a slot that was never filled.
        if (slot.key == key + 1) return slot.index;
        slot = {key + 1, Search(pixel)};
        return slot.index;
    }

private:
    struct Remembered {
        uint32_t key = 0;
        uint8_t index = 0;
    };

    uint8_t Search(const Pixel& pixel) const {
        // The first entry at least as green as the pixel. From here the difference in green can
        // only grow in either direction.
        const auto start =
            std::partition_point(_byGreen.begin(), _byGreen.end(), [&](uint8_t i) { return _palette[i].g < pixel.g; });
        int best = 1 << 30;
        uint8_t bestIndex = _byGreen.front();
        const auto consider = [&](uint8_t i) {
            const Pixel& entry = _palette[i];
            const int dg = int(entry.g) - pixel.g;
            // Green alone is already as far off as the best entry found, so no entry beyond this
            // one can be closer and the walk ends. With a best of 25, it stops at the first entry
            // 5 greens away.
            if (dg * dg >= best) return false;
            const int dr = int(entry.r) - pixel.r, db = int(entry.b) - pixel.b;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < best) {
                best = distance;
                bestIndex = i;
            }
            return true;
        };
        for (auto up = start; up != _byGreen.end() && consider(*up); ++up) {
        }
        for (auto down = start; down != _byGreen.begin() && consider(*(down - 1)); --down) {
        }
        return bestIndex;
    }

    const std::array<Pixel, ColourNetwork::kSize>& _palette;
    Pixel _transparent;
    std::array<uint8_t, ColourNetwork::kSize> _byGreen{};
    std::vector<Remembered> _remembered = std::vector<Remembered>(1 << 16);
};

// Appends to the vector given to EGifOpen. Returning the full length tells giflib that the write
// succeeded.
int Write(GifFileType* gif, const GifByteType* bytes, int length) {
    auto& out = *static_cast<std::vector<uint8_t>*>(gif->UserData);
    out.insert(out.end(), bytes, bytes + length);
    return length;
}

struct Reader {
    std::string_view bytes;
    size_t position = 0;
};

// At the end of the bytes it returns fewer than were asked for, which giflib takes as a failed
// read, so a GIF that is cut short is refused by Decode.
int Read(GifFileType* gif, GifByteType* bytes, int length) {
    auto& reader = *static_cast<Reader*>(gif->UserData);
    const size_t count = std::min(static_cast<size_t>(length), reader.bytes.size() - reader.position);
    std::memcpy(bytes, reader.bytes.data() + reader.position, count);
    reader.position += count;
    return static_cast<int>(count);
}

void Check(int result, GifFileType* gif, const char* what) {
    if (result != GIF_OK) {
        throw std::runtime_error(std::string("Cannot write the GIF's ") + what + ": " + GifErrorString(gif->Error));
    }
}

// The name and its data are separate blocks, so each block is looked at together with the next.
// The data is a 1 and then a two-byte repeat count, in which 0 means for ever; a GIF that repeats
// 3 times gives false.
bool IsLoopBlock(const ExtensionBlock* blocks, int count) {
    for (int i = 0; i + 1 < count; ++i) {
        if (blocks[i].Function == APPLICATION_EXT_FUNC_CODE && blocks[i].ByteCount == 11 &&
            std::memcmp(blocks[i].Bytes, "NETSCAPE2.0", 11) == 0 && blocks[i + 1].ByteCount >= 3 &&
            blocks[i + 1].Bytes[0] == 1) {
            return blocks[i + 1].Bytes[1] == 0 && blocks[i + 1].Bytes[2] == 0;
        }
    }
    return false;
}

}  // namespace

// Throws on frames that cannot make a GIF and on any failure to write, so a returned vector holds
// a finished file.
std::vector<uint8_t> Encode(const std::vector<Bitmap>& frames, const EncodeOptions& options) {
    if (frames.empty()) throw std::invalid_argument("A GIF needs one frame at least");
    const int width = frames.front().width, height = frames.front().height;
    std::vector<const Bitmap*> all;
    for (const Bitmap& frame : frames) {
        if (frame.width != width || frame.height != height || frame.IsEmpty()) {
            throw std::invalid_argument("The frames of a GIF must all be of one size");
        }
        all.push_back(&frame);
    }
    // The format stores each side in 16 bits.
    if (width > 0xFFFF || height > 0xFFFF) throw std::invalid_argument("A GIF is at most 65535 pixels a side");

    ColourNetwork network;
    network.Learn(all, options.quality, options.transparent);
    const std::array<Pixel, ColourNetwork::kSize> palette = network.Palette();
    PaletteIndex index(palette, options.transparent);

    // Declared before the closer, because closing the file during an exception may still write to
    // it.
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, Write, &error);
    if (!gif) throw std::runtime_error(std::string("Cannot start a GIF: ") + GifErrorString(error));
    struct Closer {
        // A reference, so that clearing the pointer below also disarms the closer.
        GifFileType*& gif;
        ~Closer() {
            if (gif) EGifCloseFile(gif, nullptr);
        }
    } closer{gif};

    std::array<GifColorType, 256> colours{};
    for (int i = 0; i < ColourNetwork::kSize; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    colours[ColourNetwork::kSize] = {options.transparent.r, options.transparent.g, options.transparent.b};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    if (!map) throw std::runtime_error("Cannot make the GIF's colour table");
    // The loop, timing and transparency blocks belong to the later version of the format, and the
    // version has to be settled before the screen is written.
    EGifSetGifVersion(gif, true);
    const int screen = EGifPutScreenDesc(gif, width, height, 8, 0, map);
    // Freed before the result is checked, so that a throw does not leak it; giflib keeps its own
    // copy.
    GifFreeMapObject(map);
    Check(screen, gif, "screen");

    // Plays again from the start for ever.
    static constexpr GifByteType kLoop[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif, "loop");
    Check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), gif, "loop");
    Check(EGifPutExtensionBlock(gif, 3, kLoop), gif, "loop");
    Check(EGifPutExtensionTrailer(gif), gif, "loop");

    GraphicsControlBlock control{};
    // A frame stays when its time is up, so a transparent pixel in the next one shows what was
    // there before.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // In hundredths of a second, so 30 frames a second are rounded to 3, which plays at about 33.
    // A rate of 0 or less counts as 1.
    control.DelayTime = static_cast<int>(std::lround(100.0 / std::max(1, options.framesPerSecond)));
    control.TransparentColor = ColourNetwork::kSize;
    GifByteType extension[4];
    const size_t extensionLength = EGifGCBToExtension(&control, extension);

    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (const Bitmap& frame : frames) {
        Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension), gif,
              "frame timing");
        // Without a colour table of its own, each frame uses the one written with the screen.
        Check(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr), gif, "frame");
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) line[x] = index.Find(frame.At(x, y));
            Check(EGifPutLine(gif, line.data(), width), gif, "pixels");
        }
    }
    // Cleared first, or the closer would close the file a second time.
    GifFileType* closing = std::exchange(gif, nullptr);
    if (EGifCloseFile(closing, &error) != GIF_OK) {
        throw std::runtime_error(std::string("Cannot finish the GIF: ") + GifErrorString(error));
    }
    return out;
}

// Gives nothing, rather than throwing, for bytes that are not a GIF, are damaged or have no frame
// or colour table. The six bytes asked for are "GIF" and the three of the version.
std::optional<Animation> Decode(std::string_view bytes) {
    if (bytes.size() < 6 || !bytes.starts_with("GIF")) return std::nullopt;
    Reader reader{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, Read, &error);
    if (!gif) return std::nullopt;
    struct Closer {
        GifFileType* gif;
        ~Closer() { DGifCloseFile(gif, nullptr); }
    } closer{gif};
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount == 0) return std::nullopt;

    Animation animation;
    animation.version = std::string(bytes.substr(3, 3));
    animation.globalColours = gif->SColorMap ? gif->SColorMap->ColorCount : 0;
    // giflib attaches an extension to the image that follows it, and those after the last image to
    // the file, so both places are searched.
    animation.loopsForever =
        IsLoopBlock(gif->SavedImages[0].ExtensionBlocks, gif->SavedImages[0].ExtensionBlockCount) ||
        IsLoopBlock(gif->ExtensionBlocks, gif->ExtensionBlockCount);
    Bitmap canvas(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // These values stand for a frame without a control block, so the result of the next call
        // needs no check.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, i, &control);
        // The first frame's delay stands for the whole animation.
        if (i == 0) animation.delayCentiseconds = control.DelayTime;
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!map) return std::nullopt;
        // Taken before the frame is painted, for a frame that asks to be undone afterwards.
        const Bitmap before = canvas;
        const GifImageDesc& place = image.ImageDesc;
        for (int y = 0; y < place.Height; ++y) {
            for (int x = 0; x < place.Width; ++x) {
                const int colour = image.RasterBits[static_cast<size_t>(y) * place.Width + x];
                const int cx = place.Left + x, cy = place.Top + y;
                // A transparent pixel leaves the canvas as it was. Indices beyond the colour table
                // and pixels off the canvas are dropped: a frame 20 wide at 90 on a canvas of 100
                // loses its last 10 columns.
                if (colour == control.TransparentColor || colour >= map->ColorCount || cx >= canvas.width ||
                    cy >= canvas.height) {
                    continue;
                }
                const GifColorType& c = map->Colors[colour];
                canvas.At(cx, cy) = {c.Red, c.Green, c.Blue, 255};
            }
        }
        // Stored before the frame is disposed of, since that only affects what the next one is
        // painted on.
        animation.frames.push_back(canvas);
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < place.Height; ++y) {
                for (int x = 0; x < place.Width; ++x) {
                    if (place.Left + x < canvas.width && place.Top + y < canvas.height) {
                        canvas.At(place.Left + x, place.Top + y) = {};
                    }
                }
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    return animation;
}

}  // namespace Platform::Gif
