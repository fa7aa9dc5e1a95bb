// The home page on the demo service's data: the demo rider on a plan with every section, or
// a new rider with nothing ridden yet; optionally a post opened in place.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property bool newRider: false
    // Not empty: the post of that slug opened.
    property string article: ""
    property bool uploadsWaiting: false
    property var page: null

    readonly property FakeHomeBackend home: FakeHomeBackend {
    }
    readonly property FakeTrainingBackend training: FakeTrainingBackend {
    }
    readonly property FakeShellStatus status: FakeShellStatus {
        ridersOnline: 12
        ridersRiding: 3
        retryUploadsVisible: scene.uploadsWaiting
    }

    Component.onCompleted: {
        homeScenes.showHome(home, training, newRider)
        if (article.length > 0)
            homeScenes.showArticle(home, article)
        page = PageHarness.createPage(PageHarness.document("HomePage.qml"), scene,
                                      { width: scene.width, height: scene.height, active: true },
                                      { homeBackend: home, trainingBackend: training, shellStatus: status })
    }
}
