#pragma once

#include <QString>

// What the staff and users windows and the department finder say to the user, as the
// system words it (typos included: users and tests know the texts as they are).
namespace org::text {

// Column titles of the staff and department lists.
inline const QString staffIdColumn = QStringLiteral("รหัสเจ้าหน้าที่");
inline const QString staffNameColumn = QStringLiteral("เจ้าหน้าที่");
inline const QString phoneColumn = QStringLiteral("โทรศัพท์");
inline const QString departmentIdColumn = QStringLiteral("เลขที่หน่วยงาน");
inline const QString departmentNameColumn = QStringLiteral("หน่วยงาน");

// The two kinds of user, in the order of the kind boxes: kind 1, then kind 2.
inline const QString systemOfficerKind = QStringLiteral("เจ้าหน้าที่ระบบ");
inline const QString suppliesOfficerKind = QStringLiteral("เจ้าหน้าที่พัสดุ");

// A new member's boxes are not all filled.
inline const QString newStaffIncomplete = QStringLiteral("ข้อมูลไม่ครบถ้วนกรุณาตรวจสอบ");
// A changed member's boxes are not all filled.
inline const QString changedStaffIncomplete = QStringLiteral("ข้อมูลไม่ครบถ้วน กรุณาตรวจสอบ");
inline const QString staffNamePresent =
    QStringLiteral("รายชื่อเจ้าหน้าที่คนนี้มีอยู่ในฐานข้อมูล ไม่สามารถทำรายการได้");
inline const QString userNamePresent =
    QStringLiteral("พบ Username ที่ระบุฬนฐานข้อมูล ไม่สามารถทำรายการได้");
// The member is no longer there (another program deleted it).
inline const QString staffNotFound =
    QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
// The division or department of a new member is no longer there.
inline const QString chooseDivision = QStringLiteral("กรุณาเลือกกอง");
inline const QString chooseDepartment = QStringLiteral("กรุณาเลือกหน่วยงาน");

inline const QString enterSearchKey = QStringLiteral("กรุณากรอกคำสำคัญ เพื่อค้นหา");

} // namespace org::text
