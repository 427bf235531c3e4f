#include "CatalogueFixtures.h"

#include "catalogues/CatalogueArea.h"
#include "catalogues/CatalogueHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window's check of its seams names the area's host while none is given.
TEST(CatalogueArea, NamesItsHostUntilOneIsGiven)
{
    cataloguefixtures::Environment env;
    CatalogueArea area(env);
    EXPECT_EQ(area.missingSeams(), QStringList{"CatalogueHost"});
    area.setHost(std::make_unique<QuietCatalogueHost>());
    EXPECT_TRUE(area.missingSeams().isEmpty());
    area.setHost(nullptr);
    EXPECT_EQ(area.missingSeams(), QStringList{"CatalogueHost"});
}

} // namespace
