#!/usr/bin/env bash
# Builds the Debian package in a scratch folder and checks what it holds and
# what it depends on.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$scratch"/zantor-reflexology_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "Depends: $depends"

fail=0
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libstdc++6 qt6-qpa-plugins qt6-wayland fonts-dejavu-core qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || { echo "missing dependency: $needed"; fail=1; }
done
for path in ./usr/bin/zantor-reflexology \
            ./usr/share/applications/example.quillfen.ZantorReflexology.desktop \
            ./usr/share/metainfo/example.quillfen.ZantorReflexology.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/example.quillfen.ZantorReflexology.svg; do
    grep -qx "$path" <<<"$files" || { echo "missing file: $path"; fail=1; }
done
exit $fail
