#pragma once
// One code read by an ear-tag reader, as handed between the reader-file windows and the
// windows that use the animals read: the animal it stands for, the code exactly as read, and
// whether a check found the animal in a reader file.

#include <QString>

class clsM90 {
public:
    QString mNumIden;      // the animal's ear tag
    QString mCodigoLeido;  // the code as read (trimmed)
    bool bExiste = false;  // set when a check finds the animal in the file
};
