#pragma once
// The framework's exceptions that file and archive code throws (by value; catch by reference).
#include "platform/Object.h"
#include "platform/String.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // The text the framework's standard error box shows for this exception.
    virtual CString GetErrorMessage() const;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    CFileException(int cause = none, int osError = 0, const char* fileName = nullptr);
    CString GetErrorMessage() const override;
    // The cause that an errno value stands for.
    static int OsErrorToCause(int osError);

    int m_cause;
    int m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    CArchiveException(int cause = none, const char* fileName = nullptr);
    CString GetErrorMessage() const override;

    int m_cause;
    CString m_strFileName;
};
