/*
 * Runs a resource cache over archives in a temporary directory, with depth and prefix saved first
 * and put back at the end.
 */
#include "support/resource_fixture.h"

#include "config/settings.h"

ResourceTest::ResourceTest()
    : previous_depth_(Surface::GetDefaultDepth()), previous_prefix_(Settings::Get().LocalPrefix()) {
  Surface::SetDefaultDepth(8);
  Settings::Get().SetLocalPrefix(dir_.Path().c_str());
  Settings::Get().SetExpansionData(false);
}

ResourceTest::~ResourceTest() {
  // Released before the settings change and before dir_ deletes the files.
  cache_.reset();
  Settings::Get().SetExpansionData(false);
  Settings::Get().SetLocalPrefix(previous_prefix_.c_str());
  Surface::SetDefaultDepth(previous_depth_);
}

void ResourceTest::WriteBase(const ArchiveBuilder& archive) const { dir_.Write("data/ostrand.agg", archive.Text()); }

void ResourceTest::WriteExpansion(const ArchiveBuilder& archive) const {
  dir_.Write("data/ostrandx.agg", archive.Text());
}

bool ResourceTest::OpenCache() {
  // Replaces any earlier cache, so archives written since then are picked up.
  cache_ = std::make_unique<AGG::Cache>();
  return cache_->ReadDataDir();
}

int ResourceTest::Pixel(const Surface& surface, uint16_t x, uint16_t y) {
  surface.Lock();
  const uint32_t pixel = surface.GetPixel(x, y);
  // The pixel is already copied, so the comparison needs no lock.
  surface.Unlock();
  return pixel == surface.GetColorKey() ? kClear : int(pixel);
}
