#pragma once
// The tests' FTP server (servidor_ftp.py beside this file) on 127.0.0.1: a temporary folder of
// its own as the user's home, with the folder TPV in it; one user and password; passive
// transfers. What the program uploads is read, and what it should download is put, in that
// folder directly.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class clsServidorFtpPrueba {
public:
    ~clsServidorFtpPrueba();
    // Starts it; false with the reason in fError when it does not listen. The port is printed
    // on the test's standard output.
    bool fArranca(const QString& usuario, const QString& clave);
    void pPara();
    int fPuerto() const { return m_puerto; }
    QString fError() const { return m_error; }
    // "127.0.0.1:<port>", the FTP address as URLFtp.Cab holds it.
    QString fServidor() const;
    // The server's home folder (TPV inside it).
    QString fRaiz() const { return m_carpeta.path(); }
    // The local path of a remote name ("TPV/LOTES.DAT").
    QString fRuta(const QString& remoto) const;
    QByteArray fLee(const QString& remoto) const;
    bool fPon(const QString& remoto, const QByteArray& datos) const;
    bool fExiste(const QString& remoto) const;
    // The files of a remote folder, by name.
    QStringList fFicheros(const QString& carpeta = QStringLiteral("TPV")) const;
    // Empties TPV (the folder itself stays).
    void pVaciaTPV() const;
    // The commands the server received (the password's argument left out), and forgets them.
    QStringList fOrdenes();

private:
    QProcess m_proceso;
    QTemporaryDir m_carpeta;
    QTemporaryDir m_registro;
    int m_puerto = 0;
    QString m_error;
};
