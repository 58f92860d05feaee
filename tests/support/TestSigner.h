// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quillora::test {

// A signing key made for the test run with gpg, in a keyring of its own: the tests' release servers sign their
// checksum lists with it, and the updaters are told to trust its public half. Made on first use (an Ed25519 key takes
// a few milliseconds); its gpg-agent is stopped when the signer goes.
class TestSigner final {
public:
    explicit TestSigner(const QString& name = QStringLiteral("Quillora Test Signer"));
    ~TestSigner();
    TestSigner(const TestSigner&) = delete;
    TestSigner& operator=(const TestSigner&) = delete;

    // The public key, ASCII-armoured.
    [[nodiscard]] QByteArray publicKey() const { return m_publicKey; }
    // A detached binary signature over `data`, as release checksum lists carry it.
    [[nodiscard]] QByteArray sign(const QByteArray& data) const;

    // One signer for a whole test program, and a second one whose signatures must not count.
    static const TestSigner& trusted();
    static const TestSigner& stranger();

private:
    QByteArray gpg(const QStringList& arguments, const QByteArray& input = {}) const;

    QTemporaryDir m_home;
    QByteArray m_publicKey;
};

} // namespace quillora::test
