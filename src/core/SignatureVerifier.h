// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace quillora {

// Checks a detached OpenPGP signature against keys the caller trusts, with GnuPG (through GPGME) and nothing of the
// user's own: the keys are imported into a keyring made for this one check and thrown away afterwards, so neither the
// user's keyring nor their trust settings can make a signature count, and nothing is left behind.
// Blocks while gpg runs; meant for the updaters' background thread. Safe to call from several threads at once.
namespace SignatureVerifier {

struct Result {
    enum class Kind {
        good, // made by one of the trusted keys, which is neither revoked nor expired
        badSignature, // damaged, made over other data, or by a key that is not trusted
        unusableKey, // the trusted key text holds no key
        unavailable, // GnuPG could not be run
    };
    Kind kind = Kind::badSignature;
    QString detail; // what GnuPG said, for the log; empty when good
    QString fingerprint; // of the signing key, when good

    [[nodiscard]] bool isGood() const { return kind == Kind::good; }
};

// Whether `signature` (binary or ASCII-armoured) is a good signature over exactly `data` by one of the keys in
// `trustedKeys` (one or more public keys, binary or ASCII-armoured).
[[nodiscard]] Result verifyDetached(const QByteArray& data, const QByteArray& signature, const QByteArray& trustedKeys);

} // namespace SignatureVerifier

} // namespace quillora
