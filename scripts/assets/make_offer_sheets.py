"""Makes sheets/LimitedTimeOffer.csv from assets/sheets/offers.toml: a bundle in JSON on each row."""

from sheet_csv import SheetError, element, read_source, run, write_sheet

SIZES = ["Small", "Medium", "Large"]


def pack(size, content, product_id):
    unknown = set(content) - {"units", "coins", "crystals", "energy"}
    if unknown:
        raise SheetError(f"{size} pack: unknown keys {sorted(unknown)}")
    currencies = [{"currencyType": kind, "count": content[key]}
                  for key, kind in (("coins", "SoftCurrency"), ("crystals", "HardCurrency")) if content.get(key)]
    return {
        "offerPackType": size,
        "productId": product_id,
        "productIdDiscounted": "",
        "rewardItems": [element(text) for text in content.get("units", [])],
        "currencyProductsData": currencies,
        "energyCount": content.get("energy", 0),
    }


def make(out):
    source = read_source("offers")
    products = source["products"]
    rows = []
    for number, bundle in enumerate(source["bundle"], start=1):
        try:
            packs = [pack(size, bundle[size], products[size]) for size in SIZES]
        except KeyError as error:
            raise SheetError(f"offers.toml, bundle {number}: no {error}") from error
        rows.append([{"id": number, "localizationKey": bundle["title"], "offerPackItems": packs}])
    write_sheet(out, "LimitedTimeOffer", ["Limited Time Offer Data"], rows)


if __name__ == "__main__":
    run(make)
