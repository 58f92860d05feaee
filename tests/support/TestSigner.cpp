// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSigner.h"

#include <QFile>
#include <QProcess>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quillora::test {

// gpg keeps its agent's socket in its home folder, whose path must stay short: /tmp, whatever TMPDIR says.
TestSigner::TestSigner(const QString& name)
    : m_home(u"/tmp/quillora-signer-XXXXXX"_s)
{
    if (!m_home.isValid())
        throw std::runtime_error("no folder for the test signer's keyring");
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    gpg({ u"--passphrase"_s, QString(), u"--quick-generate-key"_s, name + u" <signer@quillora.invalid>"_s, u"ed25519"_s,
        u"sign"_s, u"never"_s });
    // No key is named, so this exports the whole keyring, which holds just the key generated
    // above.
    m_publicKey = gpg({ u"--armor"_s, u"--export"_s });
    if (m_publicKey.isEmpty())
        throw std::runtime_error("gpg made no test key");
}

TestSigner::~TestSigner()
{
    // Runs before m_home is destroyed, so gpgconf can still find the agent through the folder.
    QProcess::execute(u"gpgconf"_s, { u"--homedir"_s, m_home.path(), u"--kill"_s, u"all"_s });
}

QByteArray TestSigner::sign(const QByteArray& data) const
{
    // Without --armor the signature is binary; "-" sends it to standard output, which gpg()
    // returns.
    return gpg({ u"--detach-sign"_s, u"--output"_s, u"-"_s }, data);
}

QByteArray TestSigner::gpg(const QStringList& arguments, const QByteArray& input) const
{
    QProcess process;
    process.start(u"gpg"_s,
        QStringList { u"--homedir"_s, m_home.path(), u"--batch"_s, u"--no-tty"_s, u"--pinentry-mode"_s, u"loopback"_s }
            + arguments);
    process.write(input);
    // Gives gpg end-of-file on its input; otherwise signing would wait for more data until the
    // time limit.
    process.closeWriteChannel();
    // A gpg that could not be started also ends up here, because waitForFinished then returns
    // false.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        throw std::runtime_error("gpg failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

const TestSigner& TestSigner::trusted()
{
    // Built on the first call and destroyed at normal program exit, which stops its agent.
    static const TestSigner signer;
    return signer;
}

const TestSigner& TestSigner::stranger()
{
    // Has its own keyring and key, so its signatures do not verify against trusted()'s public key.
    static const TestSigner signer(u"Someone Else"_s);
    return signer;
}

} // namespace quillora::test
