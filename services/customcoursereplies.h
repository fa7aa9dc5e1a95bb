#pragma once

#include "core/networkreply.h"
#include "model/course.h"

#include <vector>

// Replies of the rider's custom courses on the service.
namespace velorin::network {

// The rider's custom courses of one route: public ones first, then by name.
class CustomCourseGetReply : public NetworkReply {
    Q_OBJECT
public:
    CustomCourseGetReply(int rideId, QNetworkReply* reply);

    int rideId() const { return m_rideId; }
    std::vector<model::Course> customCourses() const { return m_customCourses; }

    // The most courses of a route that are read: the start page lists every one.
    static constexpr qsizetype maximumCourses = 1000;

    // A course without an id of its own (0 or below), a second one of an id and one that ends
    // before it starts are passed over.
    static std::vector<model::Course> parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    int m_rideId = 0;
    std::vector<model::Course> m_customCourses;
};

// A course saved on the service; the answer is not read.
class CustomCoursePostReply : public NetworkReply {
    Q_OBJECT
public:
    CustomCoursePostReply(model::Course course, QNetworkReply* reply);
    const model::Course& course() const { return m_course; }

private:
    model::Course m_course;
};

// A course deleted on the service; the answer is not read.
class CustomCourseDeleteReply : public NetworkReply {
    Q_OBJECT
public:
    CustomCourseDeleteReply(model::Course course, QNetworkReply* reply);
    const model::Course& course() const { return m_course; }

private:
    model::Course m_course;
};

} // namespace velorin::network
