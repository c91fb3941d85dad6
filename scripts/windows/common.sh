# Sourced by the Windows build and test scripts: where the MinGW Qt lives
# and which options it is built with. The cache folder's name carries Qt's
# version and a hash of the options and toolchain, so a change to either
# builds a new Qt beside the old one instead of reusing a wrong one.

windows_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lumivar_root="$(cd "$windows_dir/../.." && pwd)"

# Qt for Windows is built from the same version as the host's Qt tools
# (moc, rcc, uic), which its build runs.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"

qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  # Without Direct2D, Qt Gui leaves out its DirectWrite font list while the
  # Windows platform plugin still asks for it: the plugin then does not link.
  # The GDI font list is used instead.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_imageformat_xpm=ON -DFEATURE_draganddrop=ON
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_filedialog=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_pdf=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_undoview=OFF
)

qt_cache_root="${LUMIVAR_WINDOWS_CACHE:-/var/cache/lumivar}"
qt_key="$(printf '%s\n' "$qt_version" "${qt_options[@]}" | cat - "$windows_dir/toolchain.cmake" \
          | sha256sum | cut -c1-12)"
qt_prefix="$qt_cache_root/qt-mingw-${qt_version%%+*}-$qt_key"

# True when a complete Qt for MinGW is in the cache.
windows_qt_ready() {
  [ -n "$qt_version" ] && [ -f "$qt_prefix/.complete" ]
}
