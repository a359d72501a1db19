#pragma once

#include <QString>

// What the company register's windows say, and the titles of its grid.
namespace suppliers::text {

inline const QString companyNameMissing = QStringLiteral("กรุณากรอกชื่อบริษัท");
inline const QString companyNameTaken = QStringLiteral("พบชื่อบริษัทที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
inline const QString companyNotFound = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ");

// grid titles
inline const QString companyIdTitle = QStringLiteral("เลขที่บริษัท");
inline const QString companyTitle = QStringLiteral("บริษัท");
inline const QString phoneTitle = QStringLiteral("โทรศัพท์");

} // namespace suppliers::text
