#!/bin/bash
# Makes the two Windows packages of Kalvedo from the cross build:
#   kalvedo-<version>-windows-x64.zip   the folder Kalvedo\ with kalvedo.exe and
#                                       exactly the DLLs, Qt plugins and texts it
#                                       loads; runs from wherever it is unpacked
#   kalvedo-<version>-setup.exe         the same files as an NSIS installer
#
#   make_packages.sh KALVEDO_EXE QT_PREFIX VERSION OUTPUT_DIR
set -euo pipefail

exe=$1 qt=$2 version=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
triple=x86_64-w64-mingw32

work=$out/windows-package
stage=$work/Kalvedo
rm -rf "$work"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

"$triple-strip" -o "$stage/kalvedo.exe" "$exe"
# Qt's windowing plugin and the style that draws Windows' own controls.
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Qt's own texts in Slovenian (the edit boxes' context menu), from Debian.
cp /usr/share/qt6/translations/qt_sl.qm "$stage/translations/"
# Qt looks for its plugins and texts beside the program, not where it was built.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"

# The DLLs: whatever the program and its plugins import, found in Qt's or
# the MinGW runtime's folders, and what those import in turn. A DLL found in
# neither is part of Windows.
search=("$qt/bin"
        "$(dirname "$("$triple-g++-posix" -print-file-name=libstdc++-6.dll)")"
        "$(dirname "$("$triple-g++-posix" -print-file-name=libwinpthread-1.dll)")")
imports() { "$triple-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage/kalvedo.exe" "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        [ -e "$stage/$dll" ] && continue
        for dir in "${search[@]}"; do
            found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)
            if [ -n "$found" ]; then
                "$triple-strip" -o "$stage/$dll" "$found"
                pending+=("$stage/$dll")
                break
            fi
        done
    done < <(imports "$file")
done

# The list of files for the installer to put in place and for its
# uninstaller to remove, one by one: the uninstaller never removes a folder
# with anything in it it did not install.
(cd "$stage" && find . -type d ! -name . | sort | sed 's|^\./||') >"$work/folders"
(cd "$stage" && find . -type f | sort | sed 's|^\./||') >"$work/files"
{
    while read -r folder; do
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done <"$work/folders"
    while read -r file; do
        printf 'File "/oname=$INSTDIR\\%s" "%s"\n' "${file//\//\\}" "$stage/$file"
    done <"$work/files"
} >"$work/install.nsh"
{
    while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done <"$work/files"
    sort -r "$work/folders" | while read -r folder; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done
} >"$work/uninstall.nsh"

zip_file=$out/kalvedo-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$work" && zip -q -r -X "$zip_file" Kalvedo)

setup_file=$out/kalvedo-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DOUTFILE="$setup_file" -DICON="$root/resources/icons/kalvedo.ico" \
    -DINSTALL_LIST="$work/install.nsh" -DUNINSTALL_LIST="$work/uninstall.nsh" \
    -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
    "$here/kalvedo.nsi"

echo "$zip_file"
echo "$setup_file"
