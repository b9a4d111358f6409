#pragma once
// CObject and runtime classes: the type tests (IsKindOf), class names and dynamic creation that
// the game relies on. Records carry no class tags, so schema numbers are kept only as data.

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    unsigned int m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // Null when the class has no default-constructing factory.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // A class registered by IMPLEMENT_DYNAMIC/DYNCREATE/SERIAL, by exact name; null when unknown.
    static const CRuntimeClass* FromName(const char* className);
};

// Keeps a runtime class findable by name; the IMPLEMENT_ macros make one per class.
struct CRuntimeClassRegistrar {
    explicit CRuntimeClassRegistrar(const CRuntimeClass* cls);
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                                  \
public:                                                                                                              \
    static const CRuntimeClass class##class_name;                                                                    \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                \
    DECLARE_DYNAMIC(class_name)                                                                                      \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define TAMREL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, factory)                                        \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), schema,  \
                                                         factory, RUNTIME_CLASS(base_name)};                         \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }                   \
    static const CRuntimeClassRegistrar tamrel_registrar_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_name) TAMREL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                                                   \
    CObject* class_name::CreateObject() { return new class_name; }                                                   \
    TAMREL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                                              \
    CObject* class_name::CreateObject() { return new class_name; }                                                   \
    TAMREL_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, class_name::CreateObject)
