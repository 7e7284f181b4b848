module gotemplatediff

go 1.19
