// finish_picture INPUT.png OUTPUT.png: makes a rendered picture ready for the game.
//
// Scaling a picture mixes its edge pixels with the transparent ones beside them. A renderer leaves those black, which
// shows as a dark fringe, so the edge's colours are spread outwards. The result is written without row filters, and
// without alpha where it has none: the game reads its pictures anew at each change of screen.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace {

/// Enough for a picture that is shown at an eighth of its pixels.
constexpr int spreadPixels = 8;

struct Pixel {
    png_color color;
    std::uint8_t alpha;
};

void spreadEdges(std::vector<Pixel>& pixels, std::size_t width) {
    std::vector<bool> coloured(pixels.size());
    std::vector<std::size_t> edge;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i].alpha > 0) {
            coloured[i] = true;
            edge.push_back(i);
        }
    }
    for (int step = 0; step < spreadPixels; ++step) {
        std::vector<std::size_t> nextEdge;
        for (const std::size_t from : edge) {
            const std::size_t left = from % width > 0 ? from - 1 : from;
            const std::size_t right = from % width < width - 1 ? from + 1 : from;
            for (const std::size_t to : {left, right, from - width, from + width}) {
                if (to < pixels.size() && !coloured[to]) {
                    pixels[to].color = pixels[from].color;
                    coloured[to] = true;
                    nextEdge.push_back(to);
                }
            }
        }
        edge = std::move(nextEdge);
    }
}

void finish(const char* input, const char* output) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto check = [&](int succeeded) {
        if (succeeded == 0) {
            throw std::runtime_error(image.message);
        }
    };

    check(png_image_begin_read_from_file(&image, input));
    image.format = PNG_FORMAT_RGBA;
    std::vector<Pixel> pixels(std::size_t{image.width} * image.height);
    check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));

    image.flags = PNG_IMAGE_FLAG_FAST;
    if (std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.alpha == 255; })) {
        std::vector<png_color> colors(pixels.size());
        std::ranges::transform(pixels, colors.begin(), &Pixel::color);
        image.format = PNG_FORMAT_RGB;
        check(png_image_write_to_file(&image, output, 0, colors.data(), 0, nullptr));
    } else {
        spreadEdges(pixels, image.width);
        check(png_image_write_to_file(&image, output, 0, pixels.data(), 0, nullptr));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) {
            throw std::runtime_error("expected INPUT.png OUTPUT.png");
        }
        finish(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "finish_picture: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
