#!/usr/bin/env bash
# Draws the flags of the shipped language files (ImageMagick), each named after its language file. They are
# drawn at twice the size of a flag button (580 x 375 twips, 39 x 25 pixels), which scales them down.
# Regenerate with:  resources/banderas/dibujar_banderas.sh data/Languages.Idiomas
set -euo pipefail
destino="${1:?folder of the language files}"
W=78 H=50

bandera() { # name, then drawing options
    local nombre="$1"
    shift
    convert -size ${W}x${H} xc:white "$@" \
        -fill none -stroke '#808080' -strokewidth 2 -draw "rectangle 0,0 $((W - 1)),$((H - 1))" \
        +dither -colors 32 "$destino/$nombre.gif"
}

verticales() { # name, then three colours, left to right
    bandera "$1" -fill "$2" -draw "rectangle 0,0 $((W / 3)),$H" -fill "$3" -draw "rectangle $((W / 3)),0 $((2 * W / 3)),$H" \
        -fill "$4" -draw "rectangle $((2 * W / 3)),0 $W,$H"
}

verticales KXFrancais '#0055A4' '#FFFFFF' '#EF4135'
verticales KXItaliano '#009246' '#FFFFFF' '#CE2B37'
bandera KXDeutsch -fill '#000000' -draw "rectangle 0,0 $W,$((H / 3))" \
    -fill '#DD0000' -draw "rectangle 0,$((H / 3)) $W,$((2 * H / 3))" \
    -fill '#FFCE00' -draw "rectangle 0,$((2 * H / 3)) $W,$H"

# Four red stripes on gold: nine stripes of equal height.
franjas=()
for i in 1 3 5 7; do
    franjas+=(-draw "rectangle 0,$(awk "BEGIN{print $i*$H/9}") $W,$(awk "BEGIN{print ($i+1)*$H/9}")")
done
bandera KXCatala -fill '#FCDD09' -draw "rectangle 0,0 $W,$H" -fill '#DA121A' "${franjas[@]}"

# Green and red at two fifths, the armillary sphere on the boundary and the shield on it, simplified.
x=$((2 * W / 5)) y=$((H / 2))
bandera KXPortugues -fill '#046A38' -draw "rectangle 0,0 $x,$H" -fill '#DA291C' -draw "rectangle $x,0 $W,$H" \
    -fill none -stroke '#FFE900' -strokewidth 3 -draw "circle $x,$y $((x + 12)),$y" \
    -strokewidth 2 -draw "ellipse $x,$y 12,4 0,360" -stroke none \
    -fill '#FFFFFF' -stroke '#DA291C' -strokewidth 2 \
    -draw "polygon $((x - 6)),$((y - 8)) $((x + 6)),$((y - 8)) $((x + 6)),$((y + 4)) $x,$((y + 9)) $((x - 6)),$((y + 4))" \
    -stroke none -fill '#002D72' -draw "rectangle $((x - 1)),$((y - 5)) $((x + 1)),$((y - 3))" \
    -draw "rectangle $((x - 4)),$((y - 1)) $((x - 2)),$((y + 1))" -draw "rectangle $((x - 1)),$((y - 1)) $((x + 1)),$((y + 1))" \
    -draw "rectangle $((x + 2)),$((y - 1)) $((x + 4)),$((y + 1))" -draw "rectangle $((x - 1)),$((y + 3)) $((x + 1)),$((y + 5))"

# The Union flag for English, simplified: the red saltire stands centred on the white one.
bandera KXEnglish -fill '#012169' -draw "rectangle 0,0 $W,$H" \
    -stroke '#FFFFFF' -strokewidth 10 -draw "line 0,0 $W,$H" -draw "line 0,$H $W,0" \
    -stroke '#C8102E' -strokewidth 3 -draw "line 0,0 $W,$H" -draw "line 0,$H $W,0" -stroke none \
    -fill '#FFFFFF' -draw "rectangle 0,$((H / 2 - 8)) $W,$((H / 2 + 8))" -draw "rectangle $((W / 2 - 8)),0 $((W / 2 + 8)),$H" \
    -fill '#C8102E' -draw "rectangle 0,$((H / 2 - 5)) $W,$((H / 2 + 5))" -draw "rectangle $((W / 2 - 5)),0 $((W / 2 + 5)),$H"
