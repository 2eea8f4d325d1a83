#pragma once

#include <memory>
#include <string>

struct Bitmap;
class DataFiles;
class Imaging;

/// Images and fonts through SDL_image and SDL_ttf. It needs no display, so both platforms use it.
std::shared_ptr<Imaging> MakeSdlImaging(std::shared_ptr<DataFiles> files);

/// Saves an opaque bitmap, such as a screenshot. Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);
