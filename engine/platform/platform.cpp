/*
 * Holds the process-wide Platform and works out folders and the device id when they are first
 * asked for, then caches them. The device id may need the data folder for its fallback file, and
 * the private folder lies inside it, so both go through data_dir(), which creates it.
 */
#include "engine/platform/platform.h"

#include "engine/crypto/digest.h"
#include "engine/log/log.h"
#include "engine/platform/machine_id.h"
#include "engine/platform/system_info.h"

namespace bv {
namespace {

std::unique_ptr<Platform>& installed() {
  static std::unique_ptr<Platform> platform;
  return platform;
}

bool create_folder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::error("Cannot create the folder " + dir.string() + ": " + ec.message());
  return !ec;
}

}  // namespace

Platform::Platform(std::string app_name) : app_name_(std::move(app_name)) {}

Platform& Platform::get() {
  auto& platform = installed();
  if (!platform) platform = std::make_unique<Platform>();
  return *platform;
}

void Platform::set(std::unique_ptr<Platform> platform) {
  installed() = std::move(platform);
}

void Platform::set_screen_size(int width, int height) {
  screen_width_ = width;
  screen_height_ = height;
}

Orientation Platform::orientation() const {
  // Asks the virtual getters rather than the fields, so a subclass's window size counts. A square
  // screen is landscape.
  return screen_width() >= screen_height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

const std::filesystem::path& Platform::data_dir() {
  if (!data_dir_) {
    data_dir_ = data_dir_override_.empty() ? default_data_dir() : data_dir_override_;
    // The path is cached whatever the outcome, so a failed creation is not tried again until
    // set_data_dir is called.
    create_folder(*data_dir_);
  }
  return *data_dir_;
}

void Platform::set_data_dir(std::filesystem::path dir) {
  data_dir_override_ = std::move(dir);
  // Forgets the resolved path, so the next data_dir() call resolves and creates the new folder;
  // the private folder must likewise be prepared again.
  data_dir_.reset();
  private_dir_ready_ = false;
}

std::filesystem::path Platform::private_dir() {
  std::filesystem::path dir = data_dir() / "private";
  // When the folder cannot be created the flag stays false, so the next call tries again.
  if (!private_dir_ready_ && create_folder(dir)) {
    std::error_code ec;
    // Set separately because create_directories leaves the mode to the umask, and the folder may
    // already exist with a wider one.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    if (ec) Log::error("Cannot make " + dir.string() + " private: " + ec.message());
    private_dir_ready_ = true;
  }
  return dir;
}

std::filesystem::path Platform::default_data_dir() const {
  return system_info::user_data_home() / app_name_;
}

const std::string& Platform::device_id() {
  // An id given to set_device_id is returned from here as it stands, without reading the
  // machine's.
  if (device_id_.empty()) {
    std::string machine =
        read_machine_id({"/etc/machine-id", "/var/lib/dbus/machine-id"}, data_dir() / "machine-id");
    device_id_ = crypto::sha1_hex(app_name_ + ":" + machine);
  }
  return device_id_;
}

std::string Platform::os_string() const {
  return system_info::os_string();
}

std::string Platform::user_name() const {
  return system_info::user_name();
}

void Platform::open_url(const std::string& url) {
  Log::info("Open URL (headless): " + url);
}

}  // namespace bv
