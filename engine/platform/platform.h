#pragma once
// Facts about the machine and the application's place on it: screen, folders, device identity,
// operating system, user, URLs and quitting. The base class is the headless implementation; the
// window front end installs a subclass (Platform::set) that overrides what a window changes.
// Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bv {

// Values as integers, so they can be stored and compared as plain numbers.
enum class Orientation : int {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
};

// The mouse pointer's look: the arrow, or the hand that says "this can be pressed".
enum class PointerShape { Arrow, Hand };

class Platform {
 public:
  static constexpr const char* kDefaultAppName = "brightvault";

  // `app_name` names the data folder and keys the device identifier.
  explicit Platform(std::string app_name = kDefaultAppName);
  virtual ~Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The process-wide instance; a headless one is created on first use.
  static Platform& get();
  // Replaces the process-wide instance; null drops it, so the next get() makes a fresh headless
  // one. References taken from get() before the call dangle afterwards.
  static void set(std::unique_ptr<Platform> platform);

  const std::string& app_name() const { return app_name_; }

  // Screen in pixels. Headless it is 1024 x 768 unless set_screen_size says otherwise.
  virtual int screen_width() const { return screen_width_; }
  virtual int screen_height() const { return screen_height_; }
  void set_screen_size(int width, int height);
  // Landscape when at least as wide as high (the cabinet's natural way up), else portrait.
  Orientation orientation() const;

  virtual void set_fullscreen(bool on) { fullscreen_ = on; }
  virtual bool fullscreen() const { return fullscreen_; }
  virtual void set_pointer_visible(bool visible) { pointer_visible_ = visible; }
  bool pointer_visible() const { return pointer_visible_; }
  virtual void set_pointer_shape(PointerShape shape) { pointer_shape_ = shape; }
  PointerShape pointer_shape() const { return pointer_shape_; }

  // The application's data folder: set_data_dir's path, else $XDG_DATA_HOME/<app> or
  // ~/.local/share/<app>. Created (with its parents) the first time it is asked for after a
  // change; a failure to create it is logged and the path returned all the same.
  const std::filesystem::path& data_dir();
  void set_data_dir(std::filesystem::path dir);
  // The "private" subfolder of the data folder, readable by the user alone (mode 0700): the
  // secured store lives here, apart from the plain settings and developer files.
  std::filesystem::path private_dir();

  // 40 lower-case hex digits, stable for this machine and application name: the SHA-1 of the
  // application name and the machine id (/etc/machine-id, else /var/lib/dbus/machine-id, else a
  // random id kept in the data folder). The raw machine id never leaves this class.
  const std::string& device_id();
  void set_device_id(std::string id) { device_id_ = std::move(id); }

  // "Linux <release> <machine> <distribution name> <version>", e.g.
  // "Linux 6.1.0-18-amd64 x86_64 Debian GNU/Linux 12".
  std::string os_string() const;
  // The user the process runs as; empty when it has no name.
  std::string user_name() const;

  // Headless: logs the URL and opens nothing. The window front end opens it in the desktop's
  // browser (see url.h).
  virtual void open_url(const std::string& url);

  // Asks the frame loop to end after the current frame.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  std::filesystem::path default_data_dir() const;

  std::string app_name_;
  int screen_width_ = 1024;
  int screen_height_ = 768;
  bool fullscreen_ = false;
  bool pointer_visible_ = true;
  PointerShape pointer_shape_ = PointerShape::Arrow;
  bool quit_requested_ = false;
  std::optional<std::filesystem::path> data_dir_;  // resolved and created when set
  std::filesystem::path data_dir_override_;
  bool private_dir_ready_ = false;
  std::string device_id_;
};

}  // namespace bv
