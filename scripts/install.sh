#!/usr/bin/env bash
# Installs the reader for the current user alone, without root: builds it in
# Release (as run.sh does), puts it into a folder of its own, where it keeps
# the user's files beside itself, and adds its menu entry, icon and AppStream
# metainfo to the user's data folder (~/.local/share, or $XDG_DATA_HOME).
#
#   bash scripts/install.sh [--prefix DIR] [--build-dir DIR]
#   bash scripts/install.sh --uninstall [--purge] [--prefix DIR]
#
#   --prefix DIR     the program's folder (default ~/.local/share/lumivar)
#   --build-dir DIR  install what is already built in DIR instead of building
#   --uninstall      remove the program, its menu entry, icon and metainfo;
#                    the user's files (settings, bookmarks, history, notes,
#                    logs, saves) stay in the program's folder and are named
#   --purge          with --uninstall: remove the program's folder with them
set -euo pipefail
shopt -s inherit_errexit
root="$(cd "$(dirname "$0")/.." && pwd)"

# Names the folder as this reader's, and lists the files installed outside it.
marker=".lumivar-install"
# What the program makes for itself and makes again when needed.
own_files=(lumivar .lumivar.new "$marker" Lumivar.lock Lumivar.lock.rmlock "~HolyBible" "tmp*" "Tmp*" "View*"
           OrvanneOverview.html OrvanneMessages.html StMaryOrvanne.bmp BackGround.bmp)

usage() {
  sed -n '7,15p' "$0" | sed 's/^# \{0,1\}//'
}

bad_usage() {
  usage >&2
  exit 2
}

fail() {
  echo "$*" >&2
  exit 1
}

parse_arguments() {
  action=install purge="" prefix="" build_dir=""
  while [ $# -gt 0 ]; do
    case "$1" in
      --prefix) [ $# -ge 2 ] || bad_usage; prefix="$2"; shift ;;
      --build-dir) [ $# -ge 2 ] || bad_usage; build_dir="$2"; shift ;;
      --uninstall) action=uninstall ;;
      --purge) purge=yes ;;
      -h | --help) usage; exit 0 ;;
      *) bad_usage ;;
    esac
    shift
  done
  if [ -n "$purge" ] && [ "$action" != uninstall ]; then bad_usage; fi
  return 0
}

# The user's data folder: ~/.local/share, or $XDG_DATA_HOME when that is set.
locate_data_folder() {
  if [[ "${XDG_DATA_HOME:-}" == /* ]]; then
    data_home="${XDG_DATA_HOME%/}"
  else
    [ -n "${HOME:-}" ] || fail "Cannot $action Lumivar: HOME is not set. Nothing was changed."
    data_home="$HOME/.local/share"
  fi
  app_dir="$(realpath -m -s -- "${prefix:-$data_home/lumivar}")"
  # The folder is written into the menu entry's command line, quoted.
  case "$app_dir" in
    *[[:cntrl:]\"\`\$\\%]*) fail "Cannot $action Lumivar in $app_dir: choose a folder whose name has none of \" \` \$ \\ % in it. Nothing was changed." ;;
  esac
}

# Fails unless DIR can be made or written: its nearest existing folder must be
# a folder the user may write in.
check_writable() {
  local dir="$1"
  while [ ! -e "$dir" ] && [ ! -L "$dir" ]; do dir="$(dirname "$dir")"; done
  [ -d "$dir" ] || fail "Cannot $action Lumivar: $dir is not a folder. Nothing was changed."
  [ -w "$dir" ] || fail "Cannot $action Lumivar: $dir is read-only. Nothing was changed."
}

# The top-level names in the program's folder that are the user's: all but
# the program's own files, and folders with nothing in them.
user_files() {
  local name own
  [ -d "$app_dir" ] || return 0
  while IFS= read -r -d '' name; do
    name="${name#"$app_dir"/}"
    if [ -d "$app_dir/$name" ]; then
      [ -z "$(ls -A "$app_dir/$name")" ] || echo "$name/"
      continue
    fi
    for own in "${own_files[@]}"; do
      # shellcheck disable=SC2053  # own file names are patterns
      [[ "$name" == $own ]] && continue 2
    done
    echo "$name"
  done < <(find "$app_dir" -mindepth 1 -maxdepth 1 -print0 | sort -z)
}

# The installed files outside the program's folder, as its marker lists them.
listed_files() {
  [ -f "$app_dir/$marker" ] || return 0
  grep '^/' "$app_dir/$marker" | grep -v '/\.\./' || true
}

# Prints a heading and under it the names, one a line.
name_files() {
  echo "$1"
  sed 's/^/  /' <<<"$2"
}

# Copies FROM to TO whole: a program or entry never shows half written.
copy_whole() {
  cp -- "$1" "$2.new"
  mv -f -- "$2.new" "$2"
}

check_install() {
  check_writable "$app_dir"
  check_writable "$data_home"
  if [ -e "$app_dir" ] && [ ! -d "$app_dir" ]; then
    fail "Cannot install Lumivar: $app_dir is not a folder. Nothing was changed."
  fi
  if [ -d "$app_dir" ] && [ ! -f "$app_dir/$marker" ] && [ -n "$(ls -A "$app_dir")" ]; then
    fail "Cannot install Lumivar in $app_dir: it holds other files. Choose an empty or new folder with --prefix. Nothing was changed."
  fi
  return 0
}

build_program() {
  if [ -z "$build_dir" ]; then
    "$root/scripts/install-deps.sh"
    "$root/scripts/build.sh" --target lumivar --target lumivar_icons
    build_dir="$root/build"
  fi
  build_dir="$(realpath -s -- "$build_dir")"
  [ -x "$build_dir/lumivar" ] && [ -d "$build_dir/install/share/applications" ] ||
    fail "Cannot install Lumivar: $build_dir holds no built program (bash scripts/build.sh builds one). Nothing was changed."
}

# The files the build staged for the data folder, one relative path a line.
staged_files() {
  (cd "$build_dir/install/share" && find . -type f | sed 's|^\./||' | sort)
}

# Copies the menu entry, icons and metainfo staged by the build into the data
# folder; the entry gets the program's path. Prints each path it wrote.
install_desktop_files() {
  local file target
  while IFS= read -r file; do
    target="$data_home/$file"
    mkdir -p -- "$(dirname "$target")"
    if [[ "$file" == *.desktop ]]; then
      { cat -- "$build_dir/install/share/$file"; printf 'TryExec=%s\nExec="%s"\n' "$app_dir/lumivar" "$app_dir/lumivar"; } \
        >"$target.new"
      mv -f -- "$target.new" "$target"
    else
      copy_whole "$build_dir/install/share/$file" "$target"
    fi
    echo "$target"
  done < <(staged_files)
  # Icon themes notice a new icon by their folder's time.
  touch -- "$data_home/icons/hicolor"
}

# Makes the data folder and each missing folder above it private to the user
# (mode 0700), as desktops make them: a new account has no ~/.local until
# something makes it.
make_data_folder() {
  local dir="$data_home" missing=()
  while [ ! -d "$dir" ]; do
    missing=("$dir" "${missing[@]}")
    dir="$(dirname "$dir")"
  done
  for dir in "${missing[@]}"; do mkdir -m 0700 -- "$dir"; done
}

install_program() {
  check_install
  build_program
  make_data_folder
  local kept installed file
  while IFS= read -r file; do check_writable "$data_home/$(dirname "$file")"; done < <(staged_files)
  kept="$(user_files)"
  mkdir -p -- "$app_dir"
  copy_whole "$build_dir/lumivar" "$app_dir/lumivar"
  installed="$(install_desktop_files)"
  { echo "# Lumivar's folder: the program and its user's files. Installed with it:"; echo "$installed"; } \
    >"$app_dir/$marker.new"
  mv -f -- "$app_dir/$marker.new" "$app_dir/$marker"
  echo "Installed Lumivar in $app_dir; it is in the desktop's menu as \"La Sainte Bible\" (\"The Holy Bible\")."
  [ -z "$kept" ] || name_files "Your files there are kept as they were:" "$kept"
  echo "To remove it: bash scripts/install.sh --uninstall${prefix:+ --prefix \"$app_dir\"}"
}

uninstall_program() {
  [ -f "$app_dir/$marker" ] ||
    fail "Lumivar is not installed in $app_dir (if you installed it with --prefix, give the same --prefix). Nothing was changed."
  check_writable "$app_dir"
  local file own
  while IFS= read -r file; do
    [ -e "$file" ] && check_writable "$(dirname "$file")"
  done < <(listed_files)
  while IFS= read -r file; do rm -f -- "$file"; done < <(listed_files)
  if [ -n "$purge" ]; then
    rm -rf -- "$app_dir"
    echo "Removed Lumivar, its menu entry and icon, and its folder $app_dir with all your files in it."
    return
  fi
  for own in "${own_files[@]}"; do
    [ "$own" != "$marker" ] || continue
    for file in "$app_dir"/$own; do
      [ -d "$file" ] || rm -f -- "$file"
    done
  done
  find "$app_dir" -mindepth 1 -maxdepth 1 -type d -empty -delete
  echo "Removed Lumivar and its menu entry and icon."
  finish_uninstall "$(user_files)"
}

# Names the files left in the program's folder, or removes the folder when
# nothing of the user's is left.
finish_uninstall() {
  if [ -z "$1" ]; then
    rm -f -- "$app_dir/$marker"
    rmdir -- "$app_dir"
    return
  fi
  name_files "Kept your files in $app_dir:" "$1"
  echo "To remove them too: bash scripts/install.sh --uninstall --purge${prefix:+ --prefix \"$app_dir\"}"
}

parse_arguments "$@"
locate_data_folder
"${action}_program"
