#!/usr/bin/env bash
# Writes the two enciphered service-parameter resources from a pass phrase and a JSON record:
#   tools/make_service_params.sh PASSPHRASE params.json
# GameData1 holds the pass phrase scrambled with the table key (0x17); GameData2 the record,
# AES-192-ECB (key: the pass phrase's first 24 bytes, PKCS#7) in Base64.
set -euo pipefail
pass="$1"; json="$2"
out="$(cd "$(dirname "$0")/.." && pwd)/data/Resources/ModulesAssets"
[ ${#pass} -ge 24 ] || { echo "the pass phrase needs at least 24 bytes" >&2; exit 1; }
python3 -c 'import sys; sys.stdout.buffer.write(bytes(b ^ 0x17 for b in sys.argv[1].encode()))' "$pass" > "$out/GameData1.bytes"
keyhex=$(printf '%s' "${pass:0:24}" | od -An -tx1 | tr -d ' \n')
openssl enc -aes-192-ecb -K "$keyhex" -nosalt -base64 -A < "$json" > "$out/GameData2.txt"
