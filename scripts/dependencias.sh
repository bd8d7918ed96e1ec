# Sourced by run.sh and test.sh: installs the Debian packages the build needs, only when one is missing.
paquetes="cmake g++ ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev fonts-liberation"
faltan=""
for p in $paquetes; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan="$faltan $p"
done
if [ -n "$faltan" ]; then
    echo "Installing:$faltan"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends $faltan
fi
