# Shared by the scripts that install packages (install-deps.sh, package-test.sh).
# Source it after setting SCRIPT_NAME.

# A dpkg run that was stopped half-way (a machine switched off or a job killed
# while a package was being set up) leaves its journal behind, and apt-get then
# refuses every install until it is finished. Finishing it is what apt-get
# itself asks for; it only completes what was already under way.
finish_interrupted_dpkg() {
  local pending=
  compgen -G '/var/lib/dpkg/updates/[0-9]*' >/dev/null && pending=yes
  [[ -n $(dpkg --audit 2>/dev/null) ]] && pending=yes
  [[ -z $pending ]] && return 0
  echo "$SCRIPT_NAME: an earlier dpkg run was interrupted; finishing it (dpkg --configure -a)" >&2
  dpkg --configure -a >&2
}
