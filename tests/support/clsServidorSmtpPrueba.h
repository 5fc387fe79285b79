#pragma once
// The tests' mail server (servidor_smtp.py beside this file) on 127.0.0.1: started with a
// folder of its own, a user and a password; the messages it took read back from that folder.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct tCorreoRecibido {
    QStringList sobre;  // sender, then the recipients
    QString asunto, cuerpo;
    QMap<QString, QByteArray> adjuntos;
    QByteArray crudo;
};

class clsServidorSmtpPrueba {
public:
    ~clsServidorSmtpPrueba();
    // Starts it; false with the reason in fError when it does not listen.
    bool fArranca(const QString& usuario, const QString& clave);
    void pPara();
    int fPuerto() const { return m_puerto; }
    QString fError() const { return m_error; }
    // "127.0.0.1:<port>".
    QString fServidor() const;
    QVector<tCorreoRecibido> fRecibidos() const;

private:
    QProcess m_proceso;
    QTemporaryDir m_carpeta;
    int m_puerto = 0;
    QString m_error;
};
