#include "app/gpu/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "app/gpu/Gl.h"
#include "platform/core/Log.h"

namespace app {

namespace {

std::string LastSystemError() {
  return std::error_code(errno, std::generic_category()).message();
}

// Every byte written and the file closed, or why not: a full disk shows only at the write or
// at the close that flushes it.
std::string WriteWholeFile(const std::filesystem::path& file,
                           const std::vector<unsigned char>& bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) {
    return LastSystemError();
  }
  std::string problem;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
    problem = LastSystemError();
  }
  if (std::fclose(stream) != 0 && problem.empty()) {
    problem = LastSystemError();
  }
  return problem;
}

void Append(void* bytes, void* data, int size) {
  auto& out = *static_cast<std::vector<unsigned char>*>(bytes);
  const auto* first = static_cast<const unsigned char*>(data);
  out.insert(out.end(), first, first + size);
}

}  // namespace

Image Image::ReadFramebuffer(PixelSize size) {
  Image image;
  if (size.IsEmpty()) {
    return image;
  }
  image.size = size;
  const auto rowBytes = static_cast<std::size_t>(size.width) * 4;
  const auto rows = static_cast<std::size_t>(size.height);
  image.rgba.resize(rowBytes * rows);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // A screenshot is opaque whatever blending left in the alpha channel.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    image.rgba[i] = 255;
  }
  for (std::size_t row = 0; row < rows / 2; ++row) {
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((rows - 1 - row) * rowBytes));
  }
  return image;
}

bool Image::WritePng(const std::filesystem::path& file) const {
  if (size.IsEmpty() || rgba.size() != static_cast<std::size_t>(size.width) * size.height * 4) {
    platform::LogError("screenshot {}: nothing was drawn", file.string());
    return false;
  }
  // Encoded in memory first: stb's own file writer checks neither the writes nor the close.
  std::vector<unsigned char> png;
  if (stbi_write_png_to_func(Append, &png, size.width, size.height, 4, rgba.data(),
                             size.width * 4) == 0) {
    platform::LogError("screenshot {}: the picture cannot be encoded", file.string());
    return false;
  }
  if (const std::string problem = WriteWholeFile(file, png); !problem.empty()) {
    platform::LogError("screenshot {}: the file cannot be written: {}", file.string(), problem);
    return false;
  }
  return true;
}

}  // namespace app
