/*
 * Streams a picture row by row through libpng into a file that its unique_ptr closes on each way
 * out.
 */
#include "PngFile.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

bool PngFile::write(const std::filesystem::path& file, int width, int height,
                    const std::vector<unsigned char>& rgba, int compression) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.string().c_str(), "wb"),
                                              &std::fclose);
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // If the first create call failed, png is null here too, which the destroy call accepts.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports an error by jumping back here, so this has to stand before the calls that
    // write. The file is already open and emptied, so a failure can leave a partial one.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, std::clamp(compression, 0, 9));
    png_write_info(png, info);
    // Rows are width * 4 bytes apart, so rgba must hold height of them.
    for (int y = 0; y < height; ++y)
        png_write_row(png, &rgba[static_cast<size_t>(y * width * 4)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
