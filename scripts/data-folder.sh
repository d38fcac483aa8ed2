#!/usr/bin/env bash
# Prints the data folder that scripts/run.sh starts Varnel 96 in, where it keeps its
# history files: $XDG_DATA_HOME/varnel96, else $HOME/.local/share/varnel96. As the XDG
# base-directory rules say, a relative XDG_DATA_HOME is ignored; an unset or relative
# HOME gives way to the account's home from the password database. A relative path
# would put the history files inside whatever folder the script is run from (this
# checkout, where `git clean -fdx` deletes them). Stops with a message, and a non-zero
# status, when there is no home folder to be found.
set -euo pipefail

if [[ -n ${XDG_DATA_HOME:-} ]]; then
    if [[ $XDG_DATA_HOME == /* ]]; then
        printf '%s\n' "$XDG_DATA_HOME/varnel96"
        exit 0
    fi
    echo "XDG_DATA_HOME is not a full path (\"$XDG_DATA_HOME\"): ignored." >&2
fi

home=${HOME:-}
if [[ $home != /* ]]; then
    account=$(getent passwd "$(id -u)" || true)
    from_account=$(printf '%s' "$account" | cut -d: -f6)
    if [[ $from_account != /* ]]; then
        if [[ -z ${HOME+set} ]]; then
            told="HOME is not set"
        else
            told="HOME is not a full path (\"$HOME\")"
        fi
        echo "Varnel 96 has no folder for its history files: $told, and the password" >&2
        echo "database names no home folder for user id $(id -u). Set HOME or XDG_DATA_HOME" >&2
        echo "to a full path (for instance HOME=/home/you) and start it again." >&2
        exit 1
    fi
    if [[ -n $home ]]; then
        echo "HOME is not a full path (\"$home\"): using the account's home, $from_account." >&2
    fi
    home=$from_account
fi
printf '%s\n' "$home/.local/share/varnel96"
